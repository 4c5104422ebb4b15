// The editor's picture buttons: a formula's two pictures added from image
// files (stored byte for byte) and cleared.
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>

#include "atlas/formuladb.h"
#include "core/atlasmodule.h"
#include "atlas/navigation.h"
#include "atlas/picturefile.h"
#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formsr.h"
#include "atlas/ui/picture.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/ui/cascade.h"

namespace qy {
namespace {

// The folder the picture dialog opens in: the user's home folder, then the
// folder of the last picture chosen.
QString& PictureFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

// Reads a picture file to store, saying why when it cannot be used: a file
// of a size the picture reader refuses, one that cannot be read, one whose
// content shows no picture.
std::optional<QByteArray> PictureToStore(const QString& path)
{
    QByteArray bytes;
    switch (ReadPictureFile(path, bytes)) {
    case PictureRead::Read:
        if (const QString why = WhyNoPicture(bytes); !why.isEmpty()) {
            ShowMessage(path + QStringLiteral(" ") + why + QStringLiteral("，图片没有保存！"),
                        QStringLiteral("限制使用："));
            return std::nullopt;
        }
        return bytes;
    case PictureRead::TooLarge:
        ShowMessage(path + QStringLiteral(" 此文件大于500K，已限制使用此文件！"), QStringLiteral("限制使用："));
        break;
    case PictureRead::TooSmall:
        ShowMessage(path + QStringLiteral(" 此文件太小了，可能无数据，已限制使用此文件！"), QStringLiteral("限制使用："));
        break;
    case PictureRead::Missing:
    case PictureRead::Failed:
        ShowMessage(path + QStringLiteral(" 图片文件无法读取，图片没有保存！"));
        break;
    }
    return std::nullopt;
}

// Says that a picture could not be stored or cleared because of the database.
void ShowPictureFault(DbFault fault, const QString& consequence, const QString& title = QStringLiteral("保存失败："))
{
    ShowMessage(FormulaDbFaultText(fault) + QStringLiteral("\r\n") + consequence, title);
}

} // namespace

// The checks both kinds of picture button make first; false after the message.
bool FormSR::checkPictureId(bool trimFirst)
{
    if (trimFirst)
        SetBoxText(TxtID, TrimBlanks(TxtID->text()));
    if (CategoryCount <= 0) {
        ShowMessage(NoCategoriesMessage);
        return false;
    }
    if (TxtID->text().isEmpty()) {
        ShowMessage(QStringLiteral("公式的ID号不能为空！请修改ID号！"));
        return false;
    }
    if (!ValidateFormulaId()) {
        ShowMessage(QStringLiteral("公式的ID号格式错误！请修改ID号！"));
        return false;
    }
    return true;
}

void FormSR::addPictureClick(short n)
{
    if (!checkPictureId(true))
        return;
    const QString path = Host().openFileName(QStringLiteral("使用静态图片文件"),
                                             QStringLiteral("图片文件( .gif; .jpg) (*.gif *.jpg *.GIF *.JPG)"),
                                             PictureFolder());
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return;
    PictureFolder() = file.absolutePath();
    if (file.size() > kMaxPictureBytes) {
        ShowMessage(QStringLiteral("图片文件不要大于300K，宽高比最好4:1附近，宽度像素应在1000点以下。"),
                    QStringLiteral("图片说明"));
        return;
    }
    // A file that cannot be used is named before anything is asked.
    if (!PictureToStore(path))
        return;
    DbFault fault = DbFault::None;
    if (!FormulaExists(TxtID->text(), &fault)) {
        if (fault != DbFault::None)
            ShowPictureFault(fault, QStringLiteral("图片没有保存，显示的图片不变。"));
        else
            ShowMessage(QStringLiteral("要求先保存公式，之后再修改图片！"));
        return;
    }
    if (!SaveFormulaPicture(TxtID->text(), path, n))
        return;
    QByteArray bytes;
    ReadPictureFile(path, bytes);
    Page->ShowPicture(n, bytes);
}

bool FormSR::SaveFormulaPicture(const QString& id, const QString& path, short n)
{
    DbFault fault = DbFault::None;
    const PictureSave saved = qy::SaveFormulaPicture(id, n, [&path]() -> std::optional<QByteArray> {
        if (ShowMessage(QStringLiteral("是否修改当前公式的图片---替换原有图片？"), QStringLiteral("替换原有图片："),
                        MessageButtons::YesNo)
            != MessageAnswer::Yes)
            return std::nullopt;
        return PictureToStore(path);
    }, &fault);
    if (saved == PictureSave::Failed)
        ShowPictureFault(fault, QStringLiteral("图片没有保存，显示的图片不变。"));
    // The formula vanished since the button found it: a picture alone is never stored.
    if (saved == PictureSave::NoFormula)
        ShowMessage(QStringLiteral("数据库中已经没有此条公式，图片没有保存！"));
    return saved == PictureSave::Stored;
}

void FormSR::clearPictureClick(short n)
{
    if (!checkPictureId(false))
        return;
    if (ShowMessage(QStringLiteral("确定要清除此图片吗？"), QStringLiteral("清除"), MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return;
    // The shown picture goes only with the stored one.
    DbFault fault = DbFault::None;
    if (!ClearFormulaPicture(TrimBlanks(TxtID->text()), n, &fault)) {
        if (fault != DbFault::None)
            ShowPictureFault(fault, QStringLiteral("图片没有清除，显示的图片不变。"), QStringLiteral("清除失败："));
        else
            ShowMessage(QStringLiteral("图片没有清除：数据库中没有此条公式！"));
        return;
    }
    Page->ShowPicture(n, {});
}

} // namespace qy
