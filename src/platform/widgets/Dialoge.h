#pragma once
// Every message box, input box, file dialog, colour picker, modal dialog and shell
// open of the program goes through this interface. The Qt implementation shows real
// windows; tests use a double that answers from a queue and records the dialogue.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

enum class Aufforderungsart {
    Nachricht,     // plain message, OK
    Information,   // "Information", OK
    Warnung,       // "Warnung", OK
    Fehler,        // "Fehler", OK
    Bestaetigung,  // "Bestätigung", Ja / Nein
    Eingabe,       // one-line input box
    DateiOeffnen,  // Open dialog
    DateiSpeichern,// Save dialog
    Farbwahl,      // colour picker
    Dialog,        // a modal dialog of the program
    SystemOeffnen, // a file or web address handed to the system's program
};

// One prompt as the user saw it.
struct Aufforderung {
    Aufforderungsart art;
    QString titel;
    QString text;
    QStringList knoepfe;
    QString vorgabe; // preset answer, initial path or filter, where the kind has one
};

class TDialoge {
public:
    virtual ~TDialoge() = default;

    virtual void nachricht(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void warnung(const QString& text) = 0;
    virtual void fehler(const QString& text) = 0;
    // True for "&Ja".
    virtual bool frage(const QString& text) = 0;
    // Nothing when cancelled.
    virtual std::optional<QString> eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) = 0;
    // `filter` in the form "Tabellendateien (*.tab)|*.TAB"; `vorgabe` a path, possibly ending in a mask.
    virtual std::optional<QString> dateiOeffnen(const QString& titel, const QString& vorgabe, const QString& filter) = 0;
    virtual std::optional<QString> dateiSpeichern(const QString& titel, const QString& vorgabe, const QString& filter,
                                                  const QString& endung) = 0;
    virtual std::optional<QColor> farbe(const QColor& start) = 0;
    // Shows one of the program's dialogs modally; gives its result code.
    virtual int zeigeModal(QDialog& dialog) = 0;
    // Opens a file or a web address with the program the system associates with it.
    virtual bool systemOeffnen(const QString& pfadOderAdresse) = 0;

    // The instance the error boundary reports to.
    static TDialoge* aktuelle();
    static void setzeAktuelle(TDialoge* dialoge);
};

// The message boxes' titles, by kind.
namespace dialogtitel {
inline const QString kNachricht = QStringLiteral("Veltaro");
inline const QString kInformation = QStringLiteral("Information");
inline const QString kBestaetigung = QStringLiteral("Bestätigung");
inline const QString kWarnung = QStringLiteral("Warnung");
inline const QString kFehler = QStringLiteral("Fehler");
} // namespace dialogtitel

class QtDialoge : public TDialoge {
public:
    explicit QtDialoge(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void setzeEltern(QWidget* eltern) { eltern_ = eltern; }

    void nachricht(const QString& text) override;
    void information(const QString& text) override;
    void warnung(const QString& text) override;
    void fehler(const QString& text) override;
    bool frage(const QString& text) override;
    std::optional<QString> eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) override;
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& vorgabe, const QString& filter) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& vorgabe, const QString& filter,
                                          const QString& endung) override;
    std::optional<QColor> farbe(const QColor& start) override;
    int zeigeModal(QDialog& dialog) override;
    bool systemOeffnen(const QString& pfadOderAdresse) override;

private:
    QWidget* eltern_;
};

// "Tabellendateien (*.tab)|*.TAB" as a Qt name filter that matches without regard to case.
QString qtDateifilter(const QString& filter);
