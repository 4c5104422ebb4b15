#pragma once
// The two readers of the RTF help documents beside the program: the general
// help reader with one button per topic, and the help of the atlas module
// chosen last in the main menu. A document that is missing or unreadable shows
// a text that says which file and what to do, never an error.
#include <QDialog>

class QLabel;
class QPushButton;

namespace qy {

class RichTextBox;

// The name of the document the help reader shows when it opens; empty until
// the first reader opens, then "ReadQorv01.RTF".
extern QString HelpReaderDocument;

// The text shown in place of a help document that cannot be opened.
QString HelpErrorText(const QString& folder, const QString& fileName);

// The application folder with a trailing separator.
QString HelpFolder();

class HelpReaderWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpReaderWindow(QWidget* parent = nullptr);

    static const QStringList& TopicFiles(); // "ReadQorv01.RTF" .. "ReadQorv05.RTF"

    QLabel* LabelName = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    QPushButton* ButtonHelp[5] = {};   // topics 1 .. 5
    QPushButton* dcButton9 = nullptr;  // 退  出

    void showTopic(int i); // 1 .. 5

private:
    QString folder_;
    QString errorText_;
};

class ModuleHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModuleHelpWindow(QWidget* parent = nullptr);

    QLabel* LabelName = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    QPushButton* dcButton1 = nullptr;  // 当前专业
    QPushButton* dcButton2 = nullptr;  // 总体说明
    QPushButton* dcButton4 = nullptr;  // 关  闭

    void showModuleHelp();
    void showGeneralHelp();

private:
    QString folder_;
    QString errorText_;
};

} // namespace qy
