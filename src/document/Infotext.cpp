/*
 * Reads info texts, in RTF or plain text, into paragraphs of formatted pieces and renders them as
 * HTML with anchors around web addresses; it also serves the lexicon tooltip, the abbreviation
 * list and the status-bar hint. RtfLeser walks the bytes once, saving its format state on each "{"
 * and restoring it on "}", and passes every visible character to zeichen, which grows the current
 * paragraph. absatzHtml joins a paragraph's pieces, lays the addresses found by Webadressen over
 * them and writes nested tags. The lookups compare text through kleinAZ.
 */
#include "document/Infotext.h"

#include "platform/Pfade.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"

#include <QSet>
#include <QStack>

#include <vector>

namespace {

bool istBlankOderTab(QChar c) {
    return c == u' ' || c == u'\t';
}

QString ohneBlankUndTab(const QString& text) {
    // Strips only blanks and tabs at either end; other whitespace stays.
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && istBlankOderTab(text[anfang]))
        ++anfang;
    while (ende > anfang && istBlankOderTab(text[ende - 1]))
        --ende;
    return text.mid(anfang, ende - anfang);
}

char16_t kleinAZ(char16_t c) {
    // Lowers A-Z only; umlauts and other letters stay as they are, so comparisons built on it
    // ignore case for ASCII letters alone.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// --- RTF ---

// Groups whose text is no part of what the reader sees (tables of fonts, colours and
// styles, document properties, pictures, headers and footers).
const QSet<QByteArray>& unsichtbareGruppen() {
    // Built once on first use. "fldinst" hides a field's instruction, so only the field's shown
    // result remains.
    static const QSet<QByteArray> woerter{"fonttbl",
                                          "colortbl",
                                          "stylesheet",
                                          "info",
                                          "pict",
                                          "header",
                                          "headerl",
                                          "headerr",
                                          "headerf",
                                          "footer",
                                          "footerl",
                                          "footerr",
                                          "footerf",
                                          "listtable",
                                          "listoverridetable",
                                          "revtbl",
                                          "rsidtbl",
                                          "filetbl",
                                          "xmlnstbl",
                                          "object",
                                          "nonshppict",
                                          "themedata",
                                          "generator",
                                          "latentstyles",
                                          "datastore",
                                          "colorschememapping",
                                          "fldinst"};
    return woerter;
}

struct RtfZustand {
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    // Once set inside a group, it stays on until that group's "}" restores the saved state, so
    // hidden text ends with its group.
    bool unsichtbar = false;
    int ersatzzeichen = 1; // \ucN: characters that stand in for each \u character
};

class RtfLeser {
public:
    // Starts with one empty paragraph so that zeichen can always append to absaetze_.last(). b_
    // refers to the caller's bytes, which must outlive the reader.
    explicit RtfLeser(const QByteArray& bytes) : b_(bytes) { absaetze_.append(Infoabsatz{}); }

    QList<Infoabsatz> lies() {
        while (i_ < b_.size()) {
            const char c = b_[i_++];
            if (c == '{') {
                stapel_.push(z_);
                zuUeberspringen_ = 0;
            } else if (c == '}') {
                // An unmatched "}" leaves the state as it is.
                if (!stapel_.isEmpty()) z_ = stapel_.pop();
                zuUeberspringen_ = 0;
            } else if (c == '\\') {
                steuerzeichen();
            } else if (c != '\r' && c != '\n') {
                // Raw CR and LF only wrap the RTF source; every other byte is one Windows-1252
                // character.
                zeichen(textkodierung::zeichenAusWindows1252(static_cast<unsigned char>(c)));
            }
        }
        // The "\par" that closes the last paragraph opens no further line.
        if (absaetze_.size() > 1 && absaetze_.last().isEmpty()) absaetze_.removeLast();
        return absaetze_;
    }

private:
    void steuerzeichen() {
        // A backslash as the last byte shows nothing.
        if (i_ >= b_.size()) return;
        const char c = b_[i_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            steuerwort();
            return;
        }
        ++i_;
        switch (c) {
        case '\'': {
            bool ok = false;
            // For \'hh, the two hex digits are skipped even when they do not parse.
            const int wert = b_.mid(i_, 2).toInt(&ok, 16);
            i_ += 2;
            if (ok) zeichen(textkodierung::zeichenAusWindows1252(static_cast<unsigned char>(wert)));
            break;
        }
        case '*':
            // \* marks an ignorable destination, so the whole group is hidden.
            z_.unsichtbar = true;
            break;
        case '{':
        case '}':
        case '\\':
            zeichen(QChar::fromLatin1(c));
            break;
        case '~':
            // \~ is a non-breaking space; \_ is a non-breaking hyphen shown as a plain "-".
            zeichen(QChar(0x00A0));
            break;
        case '_':
            zeichen(QChar(u'-'));
            break;
        case '\r':
        case '\n':
            // A backslash before a raw line break counts as a paragraph break.
            neuerAbsatz();
            break;
        default:
            break; // "\-" (optional hyphen) and unknown symbols show nothing
        }
    }

    void steuerwort() {
        const qsizetype anfang = i_;
        while (i_ < b_.size() && std::isalpha(static_cast<unsigned char>(b_[i_])))
            ++i_;
        const QByteArray wort = b_.mid(anfang, i_ - anfang);
        std::optional<int> zahl;
        const qsizetype zahlAnfang = i_;
        if (i_ < b_.size() && b_[i_] == '-') ++i_;
        while (i_ < b_.size() && std::isdigit(static_cast<unsigned char>(b_[i_])))
            ++i_;
        if (i_ > zahlAnfang) {
            bool ok = false;
            const int n = b_.mid(zahlAnfang, i_ - zahlAnfang).toInt(&ok);
            if (ok) zahl = n;
        }
        if (i_ < b_.size() && b_[i_] == ' ') ++i_; // the blank that ends a control word

        if (wort == "u") {
            if (zahl) zeichen(QChar(char16_t(*zahl < 0 ? *zahl + 65536 : *zahl)));
            // The next ersatzzeichen characters are the fallback for readers without Unicode, and
            // zeichen drops them; the count is set even without a number.
            zuUeberspringen_ = z_.ersatzzeichen;
            return;
        }
        // Any other control word ends the skipping of fallback characters.
        zuUeberspringen_ = 0;
        if (unsichtbareGruppen().contains(wort)) {
            z_.unsichtbar = true;
        } else if (wort == "par" || wort == "line" || wort == "sect" || wort == "page" || wort == "row") {
            neuerAbsatz();
        } else if (wort == "tab" || wort == "cell") {
            zeichen(QChar(u'\t'));
        } else if (wort == "b") {
            z_.fett = zahl.value_or(1) != 0;
        } else if (wort == "i") {
            z_.kursiv = zahl.value_or(1) != 0;
        } else if (wort == "ul") {
            z_.unterstrichen = zahl.value_or(1) != 0;
        } else if (wort == "ulnone") {
            z_.unterstrichen = false;
        } else if (wort == "plain") {
            z_.fett = z_.kursiv = z_.unterstrichen = false;
        } else if (wort == "uc") {
            z_.ersatzzeichen = std::max(0, zahl.value_or(1));
        } else if (const char16_t ersatz = sonderzeichen(wort)) {
            zeichen(QChar(ersatz));
        }
    }

    static char16_t sonderzeichen(const QByteArray& wort) {
        // All three named spaces become a plain blank.
        static const std::pair<const char*, char16_t> tabelle[] = {
            {"emdash", u'\u2014'}, {"endash", u'\u2013'},    {"bullet", u'\u2022'},    {"lquote", u'\u2018'},
            {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"emspace", u' '},
            {"enspace", u' '},     {"qmspace", u' '}};
        for (const auto& [name, zeichen] : tabelle)
            if (wort == name) return zeichen;
        // 0 means no such word; the if-initialiser in steuerwort reads it as false, so unknown
        // control words show nothing.
        return 0;
    }

    void zeichen(QChar c) {
        if (z_.unsichtbar) return;
        if (zuUeberspringen_ > 0) {
            --zuUeberspringen_;
            return;
        }
        Infoabsatz& absatz = absaetze_.last();
        // A new piece starts only when the format changes, so "ab{\b c}d" gives the pieces "ab",
        // bold "c" and "d".
        if (absatz.isEmpty() || absatz.last().fett != z_.fett || absatz.last().kursiv != z_.kursiv ||
            absatz.last().unterstrichen != z_.unterstrichen)
            absatz.append(Infoabschnitt{QString(), z_.fett, z_.kursiv, z_.unterstrichen});
        absatz.last().text += c;
    }

    void neuerAbsatz() {
        // Breaks inside hidden groups open no paragraph.
        if (!z_.unsichtbar) absaetze_.append(Infoabsatz{});
    }

    const QByteArray& b_;
    qsizetype i_ = 0;
    RtfZustand z_;
    QStack<RtfZustand> stapel_;
    int zuUeberspringen_ = 0;
    QList<Infoabsatz> absaetze_;
};

// --- HTML ---

void escape(QString& html, QChar c) {
    // The double quote is escaped too, because addresses are written into an href attribute.
    switch (c.unicode()) {
    case u'&':
        html += QStringLiteral("&amp;");
        break;
    case u'<':
        html += QStringLiteral("&lt;");
        break;
    case u'>':
        html += QStringLiteral("&gt;");
        break;
    case u'"':
        html += QStringLiteral("&quot;");
        break;
    default:
        html += c;
    }
}

QString escaped(const QString& text) {
    QString html;
    html.reserve(text.size());
    for (QChar c : text)
        escape(html, c);
    return html;
}

// The inline HTML of one paragraph: format tags per piece, anchors around web addresses.
// Whenever the format or the link changes, every open tag is closed and the needed ones
// are opened again, so the tags always nest.
QString absatzHtml(const Infoabsatz& absatz) {
    QString text;
    // The piece and the link of every character; plain vectors, as they are read once per
    // character.
    std::vector<int> stueck;
    // stueck[k] is the piece of character k in the joined text, and link[k] is the address
    // covering it, or -1.
    for (int s = 0; s < absatz.size(); ++s) {
        text += absatz[s].text;
        stueck.insert(stueck.end(), size_t(absatz[s].text.size()), s);
    }
    // Addresses are searched in the joined text, so one address may span pieces of different
    // formats; it is then written as several anchors with the same target.
    const QList<Webadresse> adressen = Webadressen(text);
    std::vector<int> link(size_t(text.size()), -1);
    for (int a = 0; a < adressen.size(); ++a)
        for (int k = adressen[a].anfang; k < adressen[a].anfang + adressen[a].laenge; ++k)
            link[size_t(k)] = a;

    QString html;
    html.reserve(text.size() + text.size() / 8 + 16);
    QString schliessen;
    int offenStueck = -1, offenLink = -1;
    for (int k = 0; k < text.size(); ++k) {
        if (k == 0 || stueck[size_t(k)] != offenStueck || link[size_t(k)] != offenLink) {
            html += schliessen;
            schliessen.clear();
            offenStueck = stueck[size_t(k)];
            offenLink = link[size_t(k)];
            const Infoabschnitt& format = absatz[offenStueck];
            if (offenLink >= 0) {
                html +=
                    QStringLiteral("<a href=\"") + escaped(adressen[offenLink].ziel) + QStringLiteral("\">");
                // prepend keeps the closing tags in reverse order of opening: the anchor opens
                // first and closes last.
                schliessen.prepend(QStringLiteral("</a>"));
            }
            const std::pair<bool, const char*> tags[] = {
                {format.fett, "b"}, {format.kursiv, "i"}, {format.unterstrichen, "u"}};
            for (const auto& [an, tag] : tags) {
                if (!an) continue;
                html += u'<' + QLatin1String(tag) + u'>';
                schliessen.prepend(QStringLiteral("</") + QLatin1String(tag) + u'>');
            }
        }
        escape(html, text[k]);
    }
    return html + schliessen;
}

} // namespace

// --- Info texts ---

QString InfoName(const QString& untersuchung) {
    // The leading "*" of a starred test is dropped before trimming, so "*Hb " and "Hb" name the
    // same file.
    return textzeilen::trimme(untersuchung.startsWith(u'*') ? untersuchung.mid(1) : untersuchung);
}

QString InfoDateipfad(const QString& arbeitsordner, const QString& untersuchung) {
    // No separator is put between arbeitsordner and "Infos", so the folder text must already end
    // in one.
    return arbeitsordner + QStringLiteral("Infos") + pfade::kTrenner + InfoName(untersuchung) +
           QStringLiteral(".txt");
}

QList<Infoabsatz> LiesInfotext(const QByteArray& bytes) {
    // Only bytes starting with "{\rtf" are read as RTF; any other text becomes one paragraph per
    // line with a single unformatted piece, and an empty line becomes an empty paragraph.
    if (bytes.startsWith("{\\rtf")) return RtfLeser(bytes).lies();
    QList<Infoabsatz> absaetze;
    for (const QString& zeile : textzeilen::textZeilen(bytes))
        absaetze.append(zeile.isEmpty() ? Infoabsatz{} : Infoabsatz{Infoabschnitt{zeile}});
    return absaetze;
}

QString InfotextHtml(const QList<Infoabsatz>& absaetze) {
    // One paragraph per line without margins, blanks and tabs kept; an empty paragraph
    // needs the marker the rich-text reader knows, or it would vanish.
    QString html = QStringLiteral("<html><body>");
    for (const Infoabsatz& absatz : absaetze) {
        const QString inhalt = absatzHtml(absatz);
        if (inhalt.isEmpty())
            html += QStringLiteral(
                "<p style=\"-qt-paragraph-type:empty; margin:0px; white-space:pre-wrap\"><br /></p>");
        else
            html += QStringLiteral("<p style=\"margin:0px; white-space:pre-wrap\">") + inhalt +
                    QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

QList<Webadresse> Webadressen(const QString& text) {
    static const QString anfaenge[] = {QStringLiteral("http://"), QStringLiteral("https://"),
                                       QStringLiteral("www."), QStringLiteral("mailto:")};
    static const QString endezeichen = QStringLiteral("<>\"\u201E\u201C\u201D\u00AB\u00BB\u2018\u2019");
    static const QString satzzeichen = QStringLiteral(".,;:!?'");
    QList<Webadresse> adressen;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool wortanfang = i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == u'.' ||
                                            text[i - 1] == u'/' || text[i - 1] == u'@');
        const QString* anfang = nullptr;
        // Every address begins with h, w or m: other characters need no comparison.
        const char16_t erstes = kleinAZ(text[i].unicode());
        if (wortanfang && (erstes == u'h' || erstes == u'w' || erstes == u'm'))
            for (const QString& a : anfaenge)
                if (QStringView(text).mid(i, a.size()).compare(a, Qt::CaseInsensitive) == 0) anfang = &a;
        if (!anfang) {
            ++i;
            continue;
        }
        qsizetype ende = i;
        // The raw address runs up to whitespace, a control character, a quotation mark or an angle
        // bracket.
        while (ende < text.size() && !text[ende].isSpace() && text[ende].unicode() >= 32 &&
               !endezeichen.contains(text[ende]))
            ++ende;
        // Punctuation at the end belongs to the sentence; a closing bracket only when it
        // has no opening one inside the address.
        for (bool gekuerzt = true; gekuerzt && ende > i;) {
            const QChar letztes = text[ende - 1];
            const QStringView adresse(text.constData() + i, ende - i);
            gekuerzt = satzzeichen.contains(letztes) ||
                       (letztes == u')' && adresse.count(u')') > adresse.count(u'(')) ||
                       (letztes == u']' && adresse.count(u']') > adresse.count(u'['));
            if (gekuerzt) --ende;
        }
        if (ende - i > anfang->size()) {
            const QString adresse = text.mid(i, ende - i);
            const bool ohneSchema = anfang->compare(QStringLiteral("www."), Qt::CaseInsensitive) == 0;
            adressen.append(
                {int(i), int(ende - i), ohneSchema ? QStringLiteral("http://") + adresse : adresse});
            i = ende;
        } else {
            i += anfang->size();
        }
    }
    return adressen;
}

QString MitLinks(const QString& text) {
    // A single unformatted piece gives escaped text with anchors and no paragraph wrapper.
    return absatzHtml(Infoabsatz{Infoabschnitt{text}});
}

// --- Lexicon ---

QString KleinAZ(const QString& text) {
    QString klein = text;
    for (QChar& c : klein)
        c = QChar(kleinAZ(c.unicode()));
    return klein;
}

QString WortAnSpalte(const QString& zeile, int spalte) {
    // A column outside the line gives an empty word.
    if (spalte < 0 || spalte >= zeile.size()) return {};
    // Positions counted from 1, as the search is described: the start may stop on the
    // blank before the word, which the trim then removes.
    qsizetype anfang = spalte + 1;
    while (anfang > 1 && !istBlankOderTab(zeile[anfang - 1]))
        --anfang;
    qsizetype ende = spalte + 1;
    while (ende <= zeile.size() && !istBlankOderTab(zeile[ende - 1]))
        ++ende;
    // "ab cd" at column 3 gives anfang 3 and ende 6, so mid(2, 3) is " cd", trimmed to "cd"; a
    // column on a blank gives an empty word.
    return ohneBlankUndTab(zeile.mid(anfang - 1, ende - anfang));
}

QString Lexikoneintrag(const QStringList& lexikon, const QString& wort) {
    if (wort.isEmpty()) return {};
    const QString gesucht = KleinAZ(wort);
    const qsizetype n = gesucht.size();
    // Runs on every mouse move: compares in place instead of lower-casing every line, and
    // searches from the end, since the last matching line is the one shown.
    for (qsizetype z = lexikon.size() - 1; z >= 0; --z) {
        const QString& eintrag = lexikon[z];
        // The entry's first field must equal the word, since a blank or tab must follow at the
        // word's length: "Hb" matches "hb\tHämoglobin" but not "HbA1c ...".
        if (eintrag.size() <= n || !istBlankOderTab(eintrag[n])) continue;
        qsizetype k = 0;
        while (k < n && kleinAZ(eintrag[k].unicode()) == gesucht[k].unicode())
            ++k;
        if (k < n) continue;
        QString gezeigt = eintrag;
        // Tabs are shown as blanks.
        gezeigt.replace(u'\t', u' ');
        return gezeigt;
    }
    return {};
}

// --- Abbreviation list ---

QString Abkuerzungsbegriff(const QString& zeile) {
    QString rest = zeile;
    // Cuts up to the first tab twice, keeping the third column onward; with fewer tabs fewer
    // columns go, and a line without a tab stays whole.
    for (int spalte = 0; spalte < 2; ++spalte) {
        const qsizetype tab = rest.indexOf(u'\t');
        if (tab >= 0) rest.remove(0, tab + 1);
    }
    return textzeilen::trimme(rest);
}

int FindeZeileMitBegriff(const QStringList& zeilen, const QString& begriff) {
    if (begriff.isEmpty()) return -1;
    const QString gesucht = KleinAZ(begriff);
    const qsizetype n = gesucht.size();
    // Compares in place: no lower-cased copy of every line of the document.
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen[i];
        // Returns the 0-based index of the first line that contains the term anywhere, ignoring
        // ASCII case.
        for (qsizetype p = 0; p + n <= zeile.size(); ++p) {
            qsizetype k = 0;
            while (k < n && kleinAZ(zeile[p + k].unicode()) == gesucht[k].unicode()) ++k;
            if (k == n) return i;
        }
    }
    return -1;
}

std::optional<Textauswahl> selectline(const QStringList& zeilen, int n) {
    if (n < 1 || n > zeilen.size()) return std::nullopt;
    const QString ganzerText = zeilen.join(u'\n');
    const QString& zeile = zeilen[n - 1];
    const int anfang = int(ganzerText.indexOf(zeile));
    // The selection covers the line and its newline; the last line has no newline, so the length
    // stops at the text's end: for "ab" and "cd", n = 2 gives start 3 and length 2.
    const int laenge = std::min<int>(zeile.size() + 1, int(ganzerText.size()) - anfang);
    return Textauswahl{anfang, laenge};
}

// --- Status bar ---

QString StatusleistenHinweis(int abstand, const QString& bisher) {
    // The two halves of one hint text, split at its "|".
    static const QString hinweis = QStringLiteral("Linke Seite: Synonym der Abkürzung an Mausposition | "
                                                  "Rechte Seite: Übersetzung zu Abkürzung an Mausposition");
    // Each half keeps the blank next to the "|".
    const qsizetype strich = hinweis.indexOf(u'|');
    if (abstand < 400) return hinweis.left(strich);
    if (abstand > 400) return hinweis.mid(strich + 1);
    // At exactly 400, the current text stays.
    return bisher;
}
