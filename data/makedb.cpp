// qy_makedb <sql file> <database file>: builds a database from its SQL text when
// the database file does not exist yet. An existing file (the user's data) is
// left as it is.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "platform/database.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: qy_makedb <sql file> <database file>\n");
        return 2;
    }
    if (QFileInfo::exists(args[2]))
        return 0;
    QString error;
    if (!qy::CreateDatabaseFromSqlFile(args[1], args[2], &error)) {
        if (QFileInfo::exists(args[2])) // made by a parallel build meanwhile
            return 0;
        std::fprintf(stderr, "qy_makedb: %s\n", qUtf8Printable(error));
        return 1;
    }
    std::printf("qy_makedb: created %s\n", qUtf8Printable(args[2]));
    return 0;
}
