// The text-box coordinate window's datum-pair pages: their work areas (the
// grid coordinate window's datum-pair step holds the area in force) and the
// conversions through them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "coordwin/workareapairstep.h"
#include "geodesy/workarea.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "textwin/pairconvert.h"
#include "textwin/pairpages.h"
#include "textwin/ui/formzb.h"

namespace qy {

const WorkAreaTransform& FormZB::Area() const
{
    return areas_->areaInForce();
}

void FormZB::LoadPageAreas(int page)
{
    AreaPage& ui = Pages[size_t(page)];
    // A listing that fails empties the list (the step has said so).
    const std::optional<QStringList> names = areas_->LoadAreaList(PairPageOf(page).datumPair);
    ui.areas->clear();
    if (names)
        ui.areas->addItems(*names);
    ui.areas->setCurrentIndex(-1);
    if (names && !names->isEmpty()) {
        SetListIndex(ui.areas, 0); // loads the newest area of the pair
        return;
    }
    // No area of this pair is in force: nothing of an earlier one stays, on the
    // page or in its conversions.
    ShowAreaOnPage(page, WorkAreaShown());
}

void FormZB::AreaList_Click(int page)
{
    WorkAreaShown shown;
    areas_->LoadAreaParameters(Pages[size_t(page)].areas->currentText(), PairPageOf(page).ellipsoidType, shown);
    const int shownPage = PageOfPair(CurrentWorkArea.DatumPairIndex);
    if (shownPage >= 0)
        ShowAreaOnPage(shownPage, shown);
}

void FormZB::ShowAreaOnPage(int page, const WorkAreaShown& shown)
{
    AreaPage& ui = Pages[size_t(page)];
    const bool any = !shown.id.isEmpty() || !shown.pointCount.isEmpty();
    const auto& p = CurrentWorkArea.WorkAreaParameters;
    const QString texts[] = {shown.id, shown.pointCount, shown.fixed, shown.confidence, shown.meridian,
                             any ? FormatNumber(p[WpCentreX], u"0.0000######") : QString(),
                             any ? FormatNumber(p[WpCentreY], u"0.0000######") : QString()};
    for (size_t b = 0; b < ui.boxes.size(); ++b)
        ui.boxes[b]->setText(texts[b]);
    ui.zones->setText(shown.zoneCaption);
}

void FormZB::ConvertPair(int page, bool forward)
{
    const TextBoxes before = Boxes();
    TextBoxes boxes = before;
    const QString refusal =
        ConvertPairText({page, forward, CheckLeft->isChecked(), CheckRight->isChecked()}, Options(), Area(),
                        areas_->areaPair(), CurrentWorkArea.WorkAreaParameters[WpMeridian], boxes);
    if (!refusal.isEmpty()) {
        // Both boxes, and what the restore button puts back, stay as they were.
        ShowMessage(refusal);
        return;
    }
    SavedInputText = before.input;
    SetBoxes(boxes);
}

} // namespace qy
