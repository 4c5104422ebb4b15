#include "core/atlasmodule.h"

namespace qy {

QString ModuleKey, ModulePrefix, ModuleTitle, ModuleHelpFile;
QString ModuleStartCategory, ModuleFormulaId, ModuleDbFile, ModuleDbConnection;
int CategoryCount = 0;
QStringList CategoryIds, CategoryNames;

} // namespace qy
