/*
 * Defines the selected module's shared settings, empty until the main menu fills them, and checks
 * and describes faults of its database through ModuleDbConnection alone.
 */
#include "core/atlasmodule.h"

namespace qy {

QString ModuleKey, ModulePrefix, ModuleTitle, ModuleHelpFile;
QString ModuleStartCategory, ModuleFormulaId, ModuleDbFile, ModuleDbConnection;
int CategoryCount = 0;
QStringList CategoryIds, CategoryNames;

DbFault CheckFormulaDatabase()
{
    return CheckDatabaseFile(ModuleDbConnection, QStringLiteral("公式库"));
}

QString FormulaDbFaultText(DbFault fault)
{
    return DbFaultText(fault, DbFileFromConnection(ModuleDbConnection));
}

} // namespace qy
