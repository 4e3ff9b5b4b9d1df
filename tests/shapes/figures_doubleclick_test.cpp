// Double clicks on players and markers open the label editor with the label filled in.
#include "figures_fixture.h"
#include "shapes/Figures.h"
#include "shapes/ShapeEditors.h"

using namespace dy;
using namespace dy::test;

namespace figures_doubleclick_test {

// RecordingEditors stands in for the installed editors: each editLabel call is logged rather than
// opening a dialog. When ok is set, it writes answerLabel into the object's text, as OK would.
class RecordingEditors : public ShapeEditors {
public:
    // One recorded editLabel call. The object pointer lets a test check which figure asked, by
    // identity.
    struct LabelEdit {
        shapeClass* object;
        QString label;
        int selLength;
    };
    QList<LabelEdit> labelEdits;
    QString answerLabel; // what "OK" writes, when set
    // While ok is false, editLabel leaves the object's text as it was, so the call acts like a
    // cancel.
    bool ok = false;

    void editLabel(shapeClass& object, const QString& label, int selLength) override {
        labelEdits.append({&object, label, selLength});
        if (ok) object.text = answerLabel;
    }
    // Both other hooks do nothing, so the only thing a test can observe is the labelEdits log.
    void showTextDialog(const QString&, ModalAnswer&) override {}
    void drawingChanged() override {}
};

class DoubleClick : public FigurePaintTest {
protected:
    // The recorder goes in after the base reset. installShapeEditors hands back the editors it
    // replaced, and TearDown needs that value to undo the swap.
    void SetUp() override {
        FigurePaintTest::SetUp();
        editors = std::make_shared<RecordingEditors>();
        previous = installShapeEditors(editors);
    }
    // The earlier editors go back before the base reset, so later tests never call into this
    // fixture's recorder.
    void TearDown() override {
        installShapeEditors(previous);
        FigurePaintTest::TearDown();
    }
    std::shared_ptr<RecordingEditors> editors;
    std::shared_ptr<ShapeEditors> previous;
};

} // namespace figures_doubleclick_test

using namespace figures_doubleclick_test;

// For each player kind, themes 0, 1 and 3 record nothing. Theme 2 records exactly one edit: the
// same object, its text "7", and selLength 1, the length of "7".
TEST_F(DoubleClick, PlayersOpenTheLabelEditorInTheCheckersThemeOnly) {
    struct Case {
        const char* name;
        std::shared_ptr<shapeClass> object;
    };
    const Case cases[] = {{"attacker", make<Attackclass>(0, 0, 24, 24)},
                          {"defender", make<defendClass>(0, 0, 24, 24)},
                          {"neutral", make<neutralClass>(0, 0, 24, 24)}};
    for (const auto& c : cases) {
        c.object->text = QStringLiteral("7");
        for (int theme : {0, 1, 3}) {
            PreferencesModule().prefPlayerTheme = theme;
            // Clearing before every double click makes each check count only that one click.
            editors->labelEdits.clear();
            c.object->doubleClicked();
            EXPECT_TRUE(editors->labelEdits.isEmpty()) << c.name << " theme " << theme;
        }
        PreferencesModule().prefPlayerTheme = 2;
        editors->labelEdits.clear();
        c.object->doubleClicked();
        ASSERT_EQ(editors->labelEdits.size(), 1) << c.name;
        EXPECT_EQ(editors->labelEdits[0].object, c.object.get());
        EXPECT_EQ(editors->labelEdits[0].label, QString("7")) << c.name;
        EXPECT_EQ(editors->labelEdits[0].selLength, 1) << c.name;
    }
}

// No theme is set, so the reset default is in force. "12" arrives with selLength 2, and the empty
// label with 0, so the whole label is always selected.
TEST_F(DoubleClick, MarkersOpenTheEditorInEveryThemeWithTheirLabelSelected) {
    auto m = make<Markerclass>(0, 0, 16, 16);
    for (const QString& label : {QString("12"), QString()}) {
        m->text = label;
        editors->labelEdits.clear();
        m->doubleClicked();
        ASSERT_EQ(editors->labelEdits.size(), 1);
        EXPECT_EQ(editors->labelEdits[0].label, label);
        EXPECT_EQ(editors->labelEdits[0].selLength, label.size());
    }
}

TEST_F(DoubleClick, OkWithoutTypingKeepsTheLabel) {
    // The editor opens with the label in its field, so OK untouched writes it back.
    PreferencesModule().prefPlayerTheme = 2;
    // Theme 2 was set first, so this defender reaches the label editor at all.
    auto d = make<defendClass>(0, 0, 24, 24);
    d->text = QStringLiteral("5");
    editors->ok = true;
    editors->answerLabel = QStringLiteral("5");
    d->doubleClicked();
    EXPECT_EQ(d->text, QString("5"));
    // QList::value returns a default LabelEdit when nothing was recorded, so a missing call fails
    // the comparison instead of indexing out of range.
    EXPECT_EQ(editors->labelEdits.value(0).label, QString("5"));
}

// Ball, goalie, cone and flag each take a double click, and none of them reaches editLabel.
TEST_F(DoubleClick, OtherFiguresAnswerNothing) {
    for (auto o : std::initializer_list<std::shared_ptr<shapeClass>>{
             make<ballclass>(0, 0, 10, 10), make<Goalieclass>(0, 0, 23, 30),
             make<Coneclass>(0, 0, 10, 10), make<Flagclass>(0, 0, 10, 16)}) {
        o->doubleClicked();
    }
    EXPECT_TRUE(editors->labelEdits.isEmpty());
}

TEST(ShapeEditors, PlaceholderUntilInstalled) {
    // Installing nullptr must make shapeEditors() fall back to a PlaceholderShapeEditors. The
    // editors returned here are put back afterwards.
    auto previous = installShapeEditors(nullptr);
    EXPECT_NE(dynamic_cast<PlaceholderShapeEditors*>(&shapeEditors()), nullptr);
    installShapeEditors(previous);
}
