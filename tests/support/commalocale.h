#pragma once
// The C library's numeric locale switched, for a test's lifetime, to one that
// writes a decimal comma, as the program takes it from the environment of a
// German or French user: an installed one, else a small one compiled into a
// folder of the test's own (localedef). HasDecimalComma() tells whether either
// took effect; a test that needs it skips without.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <string>

namespace qy::test {

class CommaDecimalLocale {
public:
    CommaDecimalLocale()
    {
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name) && HasDecimalComma())
                return;
        if (!folder_.isValid())
            return;
        QFile source(folder_.filePath(QStringLiteral("comma")));
        if (!source.open(QIODevice::WriteOnly))
            return;
        source.write("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n");
        source.close();
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-c"), QStringLiteral("-f"), QStringLiteral("ANSI_X3.4-1968"), QStringLiteral("-i"),
                         source.fileName(), folder_.filePath(QStringLiteral("xx_COMMA"))});
        if (!localedef.waitForFinished(60000))
            return;
        const QByteArray path = QFile::encodeName(folder_.path());
        setenv("LOCPATH", path.constData(), 1);
        locpath_ = true;
        std::setlocale(LC_NUMERIC, "xx_COMMA");
    }
    ~CommaDecimalLocale()
    {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        if (locpath_)
            unsetenv("LOCPATH");
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    static bool HasDecimalComma() { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::string saved_;
    QTemporaryDir folder_;
    bool locpath_ = false;
};

} // namespace qy::test
