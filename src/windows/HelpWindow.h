#pragma once
// "Help": the help topics on the left, the text of the topic last clicked on the right.
// When the user name contains the maintainer's name the window edits the help: New, New
// Sub, in-place renaming, typed details, rows dragged into order, and Save.
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace dy {

class ControlSurface;
class Listbox;
class TextArea;
class splitterClass;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The one help window, created (and opened) on first use; destroyed when it closes.
    static HelpWindow& instance();
    static HelpWindow* existing();

    ~HelpWindow() override;

    QStringList topics;
    QStringList contents;
    int clickedrow = 0;
    bool dontupdatecontents = false;

    bool editingMode() const { return editing_; }

    // Fills topics, contents and the topic list from the help text.
    void propagatetopics();
    // Writes the lists as "helpfile.txt" into the data folder.
    void savehelpfile();
    // Shows a topic's detail in the text area (what a click on the row does).
    void showhelptopic(int row);

    // Where the text input dialog goes: level with this window's top, centred on it.
    QPoint inputDialogPosition() const;

    Listbox* ListBox1() const { return list_; }
    splitterClass* Canvas2() const { return splitter_; }
    TextArea* EditField1() const { return text_; }
    QPushButton* PushButton1() const { return new_; }
    QPushButton* PushButton4() const { return newSub_; }
    QPushButton* PushButton3() const { return save_; }
    QPushButton* PushButton2() const { return close_; }

    // Handlers, public for tests.
    void PushButton1_Action();
    void PushButton4_Action();
    void PushButton3_Action();
    void PushButton2_Action();
    void Canvas2_movedsplitter();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    HelpWindow();
    void Event_Open();
    void bindHandlers();
    void addTopic(const QString& prompt, const QString& indent);
    void ListBox1_CellClick(int row);
    void ListBox1_CellLostFocus(int row);
    void ListBox1_DragReorderRows(int newPosition);
    void ListBox1_DoubleClick();
    void EditField1_TextChange();

    bool editing_ = false;
    QLabel* staticText1_ = nullptr;
    ControlSurface* banner_ = nullptr;
    Listbox* list_ = nullptr;
    splitterClass* splitter_ = nullptr;
    TextArea* text_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* newSub_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    QSize designSize_{535, 451};
};

// The operating-system user name the maintainer test reads; tests replace it (null
// restores the login name).
QString helpUserName();
void setHelpUserNameProvider(std::function<QString()> provider);
// The help text propagatetopics reads (x_helpfile); tests replace it (null restores it).
void setHelpTextSource(std::function<QString()> source);
// The maintainer's name, set by the build (eight lower-case letters).
QString helpMaintainerName();

} // namespace dy
