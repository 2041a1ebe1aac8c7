#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Veltaro"));
    fenster.resize(1156, 662);
    fenster.show();
    return app.exec();
}
