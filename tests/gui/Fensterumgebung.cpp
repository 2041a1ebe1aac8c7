/*
 * Builds the whole program offscreen for GUI tests, with the program folder and the settings each
 * in their own temporary directory. The scripted TestDialoge are registered as the current dialogs
 * for the lifetime of the object. kopiereProgrammdaten fills the program folder, and starte then
 * hands folder, settings, command-line file, a fixed date and a quit counter to ErstelleFenster.
 * The free helpers read back the file list, per-character colours of the document view, and script
 * the name dialog.
 */
#include "gui/Fensterumgebung.h"

#include "dialogs/Dialogfenster.h"
#include "platform/widgets/Dialoge.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>

Fensterumgebung::Fensterumgebung()
    : einstellungen(std::make_unique<TEinstellungen>(einstellungsordner_.filePath("Nordelk/Veltaro.conf"))) {
    TDialoge::setzeAktuelle(&dialoge);
}

Fensterumgebung::~Fensterumgebung() {
    // Resetting here destroys the window while the scripted dialogs are still current. Left to
    // member destruction, it would only go after they were unregistered.
    fenster.reset();
    TDialoge::setzeAktuelle(nullptr);
}

QString Fensterumgebung::ordner() const { return programmordner_.path() + u'/'; }

void Fensterumgebung::kopiereProgrammdaten() {
    const QString quelle = QStringLiteral(VELTARO_QUELLORDNER "/data");
    // Copies every file below data except those under hilfe/, keeping relative paths; for example
    // data/x/y.txt becomes ordner() + "x/y.txt". QFile::copy does not overwrite, so a file that
    // already exists makes it throw.
    QDirIterator it(quelle, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString relativ = QDir(quelle).relativeFilePath(datei);
        if (relativ.startsWith(u"hilfe/")) continue;
        const QString ziel = pfad(relativ);
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        if (!QFile::copy(datei, ziel)) throw std::runtime_error("Kopieren fehlgeschlagen");
    }
}

TMainForm& Fensterumgebung::starte() {
    TMainFormUmgebung umgebung;
    umgebung.dialoge = &dialoge;
    umgebung.einstellungen = einstellungen.get();
    // An empty arbeitsordner means the program folder.
    umgebung.arbeitsordner = arbeitsordner.isEmpty() ? ordner() : arbeitsordner;
    umgebung.aufgerufeneDatei = aufgerufeneDatei;
    // Both lambdas read the members at call time, so a test may change heute after the start. Each
    // quit only raises the counter.
    umgebung.heute = [this] { return heute; };
    umgebung.beenden = [this] { ++beendet; };
    fenster = ErstelleFenster(umgebung);
    return *fenster->MainForm;
}

QStringList Fensterumgebung::dateiliste() {
    QStringList eintraege;
    for (int i = 0; i < form().dateiwahl->dateiliste->count(); ++i) eintraege << form().dateiwahl->dateiliste->item(i)->text();
    return eintraege;
}

QString Fensterumgebung::gespeichert(const QString& name) const {
    return einstellungen->Lies_String_aus_Registry(name);
}

void Fensterumgebung::zeige() {
    form().show();
    warte();
}

void Fensterumgebung::warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    // The loop body runs at least once, so warte() with ms = 0 still lets pending paints and
    // posted events run.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
    } while (uhr.elapsed() < ms);
}

Zeichenfarbe farbeImDokument(const TMainForm& form, int zeile, int spalte) {
    const QTextBlock block = form.anzeige->ansicht->document()->findBlockByNumber(zeile);
    QTextCursor cursor(block);
    // charFormat reports the format of the character before the cursor, so column 0 is read at
    // position + 1.
    cursor.setPosition(block.position() + spalte + 1); // the format of the character before the cursor
    const QTextCharFormat format = cursor.charFormat();
    Zeichenfarbe farbe;
    // With no foreground brush the text counts as black. With no background brush hintergrund
    // stays an invalid QColor.
    farbe.text = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
    if (format.background().style() != Qt::NoBrush) farbe.hintergrund = format.background().color();
    return farbe;
}

QString farbmaske(const TMainForm& form, int zeile) {
    const QTextBlock block = form.anzeige->ansicht->document()->findBlockByNumber(zeile);
    QString maske;
    for (int i = 0; i < block.text().size(); ++i) {
        const Zeichenfarbe f = farbeImDokument(form, zeile, i);
        // Red text wins over a yellow background, so a red character on yellow is marked 'r'.
        if (f.text == QColor(255, 0, 0))
            maske += u'r';
        else if (f.hintergrund == QColor(255, 255, 0))
            maske += u'g';
        else
            maske += u'.';
    }
    return maske;
}

std::function<int(QDialog&)> nameEingeben(const QString& name) {
    return [name](QDialog& dialog) {
        // The cast holds only for the name dialog. The action types the name, clicks OK and
        // reports Accepted.
        auto& d = static_cast<TNameEingDlg&>(dialog);
        d.namensfeld->setText(name);
        d.okKnopf->click();
        return int(QDialog::Accepted);
    };
}
