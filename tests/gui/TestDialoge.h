#pragma once
// Stands in for every prompt of the program: answers from a queue and records each
// prompt (kind, title, text, buttons) in order, so a test can assert the dialogue.
#include "platform/widgets/Dialoge.h"

#include <QVariant>
#include <deque>
#include <functional>

class TestDialoge : public TDialoge {
public:
    // Answers, taken in order by the prompts that need one: bool for questions,
    // QString (or an invalid QVariant for "cancel") for input boxes and file dialogs,
    // QColor for the colour picker.
    std::deque<QVariant> antworten;
    // What a modal dialog does while it is shown; gives its result code.
    std::deque<std::function<int(QDialog&)>> dialogaktionen;
    QList<Aufforderung> protokoll;
    QStringList geoeffnet; // what was handed to the system's program
    bool oeffnenGelingt = true;

    // Only the texts, in order.
    QStringList texte() const;
    // The whole dialogue as readable lines ("Bestätigung: Möchten Sie ...  [&Ja|&Nein]").
    QStringList dialog() const;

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
    QVariant naechste(const Aufforderung& aufforderung);
};
