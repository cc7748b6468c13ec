#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <vector>

class QTranslator;

namespace quorvane {

// A language the program speaks: its catalogue's code and its name as its own speakers write it.
struct ProgramLanguage
{
    QString code;
    QString ownName;
};

// English, the language the program is written in, then each language it has a catalogue for.
const std::vector<ProgramLanguage> &programLanguages();

// The variables that tell a desktop's language, as the environment holds them.
struct LocaleVariables
{
    QString language;   // LANGUAGE, a list of languages by preference, with colons between
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    static LocaleVariables ofThisProcess();
};

// The program's language that the desktop asks for. The first of LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG that is set decides, as gettext reads them. A locale name ("de_AT.UTF-8@euro") gives
// its language with its country when the program has that pair (pt_BR), else its language
// alone (Portuguese of Portugal reads the Brazilian catalogue sooner than English). From the
// list in LANGUAGE the first the program has wins. "C", "POSIX", a language the program does
// not have and nothing set at all give English.
QString DesktopLanguage(const LocaleVariables &variables);

// The student's language: the desktop's, unless one was chosen in the Language menu, which is
// remembered in the program's settings file. Applying it installs the program's catalogue and
// Qt's own (for the standard dialogs), makes the language's locale the default one and sets
// the layout direction its script reads in. Destroyed, it takes its catalogues out again and
// leaves the application as it found it.
class LanguageChoice
{
public:
    LanguageChoice(QString settingsFile, LocaleVariables desktop);
    ~LanguageChoice();
    LanguageChoice(const LanguageChoice &) = delete;
    LanguageChoice &operator=(const LanguageChoice &) = delete;

    // The language chosen in the menu, or empty when the program follows the desktop. A choice
    // the program does not know (written by a later version) is not one.
    QString remembered() const { return remembered_; }
    // The language in effect: the remembered one, else the desktop's.
    QString current() const;

    // Remembers `code` (empty: follow the desktop again) and applies it. False when the choice
    // could not be written: it still holds while the program runs.
    bool choose(const QString &code);
    void apply();

private:
    QString settingsFile_;
    LocaleVariables desktop_;
    QString remembered_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
    // What the application had before the first language was applied, given back for English.
    QLocale firstLocale_;
    Qt::LayoutDirection firstDirection_;
    bool applied_ = false;
};

} // namespace quorvane
