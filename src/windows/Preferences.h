#pragma once
// The Preferences tool window: three tabs of controls, each applying its change at once;
// no OK or Cancel. One instance, made on first use and discarded when closed.
#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace dy {

class ControlSurface;
class PopupMenu;

class Preferences : public QWidget {
public:
    // The window, built when there is none.
    static Preferences& instance();
    static Preferences* existing();

    static constexpr int kWidth = 422;
    static constexpr int kHeight = 290;

    // True from the end of the Open on; the popups' Change handlers act only then.
    bool windowopen = false;

    QTabWidget* TabPanel1() const { return tabs_; }
    PopupMenu* PopupMenu1() const { return popup1_; }  // Opening Background
    PopupMenu* PopupMenu3() const { return popup3_; }  // Field Color
    PopupMenu* PopupMenu4() const { return popup4_; }  // Player Theme
    PopupMenu* PopupMenu2() const { return popup2_; }  // Font
    QCheckBox* CheckBox1() const { return outline_; }  // Outline Checkers
    QCheckBox* CheckBox2() const { return targets_; }  // Show Targets
    QCheckBox* CheckBox3() const { return tooltips_; } // palette tool tips
    QLineEdit* EditField8() const { return size_; }    // text size
    ControlSurface* Canvas3() const { return sample_; }

    // Puts the current values into the controls (run by the Open).
    void loadpreferences();

    void PopupMenu1_Change();
    void PopupMenu3_Change();
    void PopupMenu2_Change();
    void PopupMenu4_Change();
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    // The typed size, brought into the size popup's range (0, an empty field, stays 0).
    void EditField8_TextChange();
    // The end of an edit: a size that was brought into range is shown as stored.
    void EditField8_EditingFinished();

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Preferences();
    void createControls();
    void openControls();
    void bindHandlers();
    void placeOnPages();
    void Event_Open();

    QTabWidget* tabs_ = nullptr;
    PopupMenu* popup1_ = nullptr;
    PopupMenu* popup2_ = nullptr;
    PopupMenu* popup3_ = nullptr;
    PopupMenu* popup4_ = nullptr;
    QCheckBox* outline_ = nullptr;
    QCheckBox* targets_ = nullptr;
    QCheckBox* tooltips_ = nullptr;
    QLineEdit* size_ = nullptr;
    ControlSurface* sample_ = nullptr;
    // The controls on the pages with their boxes in window coordinates.
    std::vector<std::pair<QWidget*, QRect>> onPages_;
    bool opened_ = false;
};

} // namespace dy
