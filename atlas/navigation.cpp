/*
 * Turns the selected module's start variables, list counts and 1-based positions into start
 * choices, button states and captions for both atlas windows. Only TakeAtlasStart and
 * FindRelatedFormulas read outside state, through the module globals and LoadRelatedFormulas.
 */
#include "atlas/navigation.h"

#include "atlas/formuladb.h"
#include "core/atlasmodule.h"
#include "platform/text.h"

namespace qy {

const QString NoCategoriesMessage = QStringLiteral("你要提取的公式类别不存在，必须联系软件管理员---追加公式类别！");

namespace {

const QString kBlank = QStringLiteral(" ");

} // namespace

AtlasStart TakeAtlasStart()
{
    AtlasStart start;
    const QString formulaId = ModuleFormulaId, startCategory = ModuleStartCategory;
    ModuleFormulaId.clear();
    ModuleStartCategory.clear();
    // These are string orderings against one blank, and an empty variable sorts below it, so with
    // both empty the first category opens. A formula ID must sort above the blank, else the start
    // category is taken, even when it is only a blank.
    if (startCategory >= kBlank || formulaId >= kBlank) {
        if (formulaId > kBlank) {
            const QString c = FindFormulaCategory(formulaId);
            if (c > kBlank) {
                start.kind = AtlasStart::Formula;
                start.category = c;
                start.formulaId = formulaId;
                return start;
            }
            // No such formula: the default start.
        } else {
            start.category = startCategory;
            // The search begins at 1, skipping element 0. A name not found returns kind Nothing
            // with the category still set.
            const int k = int(CategoryIds.indexOf(startCategory, 1));
            if (k >= 1 && k <= CategoryCount) {
                start.kind = AtlasStart::Category;
                start.categoryIndex = k - 1;
            }
            return start;
        }
    }
    start.kind = AtlasStart::Category;
    start.category = CategoryIds.value(1);
    start.categoryIndex = 0;
    return start;
}

NavigationButtons NavigationFor(int count, int position)
{
    NavigationButtons b;
    if (count <= 0) {
        b.caption = QStringLiteral("当前： 0 / 0 ");
        return b;
    }
    b.current = true;
    if (count == 1) {
        b.position = 1;
        b.caption = QStringLiteral("当前： 1 / 1 ");
        return b;
    }
    b.position = position;
    b.caption = QStringLiteral("当前：%1 / %2").arg(position).arg(count);
    b.previous = position != 1;
    // With count 5, position 1 enables only next and position 5 only previous. Position 6, the
    // editor's other-category case, enables both.
    b.next = position == 1 || position != count;
    return b;
}

RelatedFormulas FindRelatedFormulas(const QString& key, const QString& id)
{
    RelatedFormulas r;
    if (!IsRelationKey(key))
        return r;
    r.count = LoadRelatedFormulas(key, r.ids, r.names);
    if (r.count == 0)
        r.position = 0;
    else if (r.count < 0 || r.count == 1)
        r.position = 1;
    else {
        const int k = int(r.ids.indexOf(id, 1));
        r.position = k >= 1 && k <= r.count ? k : 1;
    }
    return r;
}

RelatedButton RelatedButtonFor(const RelatedFormulas& related)
{
    if (related.count >= 2)
        return {true, QStringLiteral("关联%1/%2").arg(related.position).arg(related.count),
                QStringLiteral("下一个： ") + related.names.value(NextRelatedPosition(related))};
    if (related.count == 1)
        return {false, QStringLiteral("单个关联"), QStringLiteral("仅有一个关联！")};
    return {false, QStringLiteral("关联计算"), QStringLiteral("没有关联计算！")};
}

int NextRelatedPosition(const RelatedFormulas& related)
{
    return related.position >= related.count ? 1 : related.position + 1;
}

int PositionAfterDeletion(int position, int count)
{
    // The position is read in the old numbering. Deleting 3 of 5 shows old 4, deleting the last of
    // 5 shows 4, and deleting the only one gives 0, raised to 1.
    int p = position < count ? position + 1 : position - 1;
    return p < 1 ? 1 : p;
}

} // namespace qy
