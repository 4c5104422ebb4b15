#pragma once
// Decisions both atlas windows (the formula book and its editor) take on their
// lists: where a window starts, what its previous / current / next buttons say,
// the related formulas of the shown one, and where a deletion goes next.
#include <QString>
#include <QStringList>

namespace qy {

// What both windows say, in a message and in a box, for a module without categories.
extern const QString NoCategoriesMessage;

// Where an atlas window starts, from the selected module's start variables
// (ModuleFormulaId, ModuleStartCategory), which it reads once and clears.
struct AtlasStart {
    enum Kind {
        Formula,  // show formulaId, whose category is `category`
        Category, // choose category entry `categoryIndex` (0-based), which lists it
        Nothing   // a start category that is none of the module's: no category chosen
    };
    Kind kind = Nothing;
    QString category;
    QString formulaId;
    int categoryIndex = -1;
};
// A start formula that exists opens with its category; otherwise a start
// category opens that category (or nothing when the module has no such
// category); without either, or when the start formula is missing, the first
// category. Clears both start variables. Call only when the module has
// categories (CategoryCount above 0).
AtlasStart TakeAtlasStart();

// The previous / current / next buttons of a list of `count` formulas with the
// shown one at `position` (1-based; 0 none; count + 1 in the editor when the
// header shows a record of another category).
struct NavigationButtons {
    int position = 0; // the list position after the update
    QString caption;  // of the current-record button
    bool previous = false, current = false, next = false;
};
NavigationButtons NavigationFor(int count, int position);

// The module's formulas that share a relation key, and where the shown one is.
struct RelatedFormulas {
    QStringList ids, names; // positions 1..count, position 0 empty
    int count = 0;          // -1 when the query failed
    int position = 0;
};
// No group for a key that is empty or sorts at or below "0"; position 1 when
// the group has one formula, the query failed, or `id` is not among them.
RelatedFormulas FindRelatedFormulas(const QString& key, const QString& id);
// The related-calculation button: "关联2/5" with "下一个： " and the next name
// for a group of two or more; "单个关联" or "关联计算" (disabled) otherwise.
struct RelatedButton {
    bool enabled = false;
    QString caption, tooltip;
};
RelatedButton RelatedButtonFor(const RelatedFormulas& related);
// The position the related button steps to: the next, back to 1 after the last.
int NextRelatedPosition(const RelatedFormulas& related);

// After deleting the formula at `position` of a list of `count` (the list as it
// was before the deletion): the position whose formula shows next.
int PositionAfterDeletion(int position, int count);

} // namespace qy
