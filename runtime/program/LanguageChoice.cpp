/*
 * Settles which of the program's languages is in effect and switches the application to it. The
 * constructor only reads the remembered code; nothing is switched until apply() or choose() is
 * called. current() prefers the remembered code and otherwise asks DesktopLanguage, which runs
 * locale names through languageOfLocale. The first entry of programLanguages() is the fallback and
 * the one language applied without a catalogue, so it must stay first.
 */
#include "runtime/program/LanguageChoice.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <algorithm>

namespace quorvane {

namespace {

constexpr QLatin1String languageKey("language");

bool isProgramLanguage(const QString &code)
{
    const std::vector<ProgramLanguage> &languages = programLanguages();
    return std::any_of(languages.begin(), languages.end(),
                       [&code](const ProgramLanguage &language) { return language.code == code; });
}

// The program's language for one locale name, or empty when it has none for it.
QString languageOfLocale(const QString &name)
{
    const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // These give a real answer, not an empty one, so they end a search: LANGUAGE="C:de" gives
    // English.
    if (bare == QStringLiteral("C") || bare == QStringLiteral("POSIX"))
        return programLanguages().front().code;
    QString code = bare;
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (isProgramLanguage(code))
        return code;
    // No exact match, so only the parts before the underscore are compared. With two entries for
    // one language, the earlier in the table would win.
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    for (const ProgramLanguage &known : programLanguages()) {
        if (!language.isEmpty() && known.code.section(QLatin1Char('_'), 0, 0) == language)
            return known.code;
    }
    return {};
}

} // namespace

const std::vector<ProgramLanguage> &programLanguages()
{
    static const std::vector<ProgramLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return languages;
}

LocaleVariables LocaleVariables::ofThisProcess()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString DesktopLanguage(const LocaleVariables &variables)
{
    const QString english = programLanguages().front().code;
    // Once LANGUAGE is set the other variables are not consulted: "it:pl" with LANG=de_DE gives
    // English, not German.
    if (!variables.language.isEmpty()) {
        for (const QString &name : variables.language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (const QString code = languageOfLocale(name); !code.isEmpty())
                return code;
        }
        return english;
    }
    for (const QString &name : {variables.lcAll, variables.lcMessages, variables.lang}) {
        if (!name.isEmpty()) {
            const QString code = languageOfLocale(name);
            return code.isEmpty() ? english : code;
        }
    }
    return english;
}

// firstLocale_ is default-constructed, which copies the default locale of that moment, so this
// object must exist before anything changes the default.
LanguageChoice::LanguageChoice(QString settingsFile, LocaleVariables desktop)
    : settingsFile_(std::move(settingsFile)), desktop_(std::move(desktop)),
      firstDirection_(QGuiApplication::layoutDirection())
{
    const QSettings settings(settingsFile_, QSettings::IniFormat);
    const QString code = settings.value(languageKey).toString();
    // An unknown code is ignored but stays in the file until the next choose().
    if (isProgramLanguage(code))
        remembered_ = code;
}

LanguageChoice::~LanguageChoice()
{
    program_.reset();
    qt_.reset();
    // Without an apply() this object changed nothing in the application, and there is nothing to
    // give back.
    if (applied_) {
        QLocale::setDefault(firstLocale_);
        QGuiApplication::setLayoutDirection(firstDirection_);
    }
}

QString LanguageChoice::current() const
{
    const QString chosen = remembered();
    return chosen.isEmpty() ? DesktopLanguage(desktop_) : chosen;
}

bool LanguageChoice::choose(const QString &code)
{
    // Set first, because apply() reads it back through current(). The code is not checked here, so
    // it must be empty or one from programLanguages().
    remembered_ = code;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    if (code.isEmpty())
        settings.remove(languageKey);
    else
        settings.setValue(languageKey, code);
    // Written out now, so that status() below reports on this write.
    settings.sync();
    apply();
    return settings.status() == QSettings::NoError;
}

void LanguageChoice::apply()
{
    const QString code = current();
    // The translators take themselves out of the application as they go.
    program_.reset();
    // Both old catalogues go before new ones are tried: if French fails to load after German,
    // texts must fall back to English, not stay German.
    qt_.reset();
    applied_ = true;
    if (code == programLanguages().front().code) {
        QLocale::setDefault(firstLocale_);
        QGuiApplication::setLayoutDirection(firstDirection_);
        return;
    }
    auto program = std::make_unique<QTranslator>();
    if (program->load(QStringLiteral(":/translations/quorvane_%1.qm").arg(code)) &&
        QCoreApplication::installTranslator(program.get()))
        program_ = std::move(program);
    // The standard dialogs' buttons and texts, from the catalogues Qt itself ships.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        qt_ = std::move(qt);
    // Set even when a catalogue failed to load. For ar the direction is right to left, for de, es,
    // fr and pt_BR left to right.
    const QLocale locale(code);
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());
}

} // namespace quorvane
