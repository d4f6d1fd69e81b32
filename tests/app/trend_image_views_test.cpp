// The five image views of the trend analysis page on a tab control of their own, over the bundled
// six-of-33 history: tab order and captions, the controls' defaults, the window and its scroll bar, the
// wheel, the pictures, the omission hand-over store and the related-value hand-overs to the dissection
// and the filter page.
//
// Pictures of every view: QORVEL_GRAB_DIR=/some/folder ./build/tests/trend_image_views_test
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/page_table.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/trend/image/extension_view.h"
#include "app/pages/trend/image/omission_trend_view.h"
#include "app/pages/trend/image_views.h"
#include "core/analysis/trend/image_series.h"
#include "core/workspace/draw_store.h"
#include "tests/app/app_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Roughly the room a sub-page gets in a 1024 x 768 main window.
constexpr int kPageWidth = 1016, kPageHeight = 660;

// A started program plus the five views on a tab control of their own, shown at page size.
struct Views {
    // Starts the program on the given history, then clears its message log so that later checks of
    // the messages see only what the test itself caused. The five views go onto a tab control of
    // their own at page size, and the constructor waits until that window is exposed, so pictures
    // and grabs are taken of a laid-out, visible widget.
    explicit Views(const DrawRows& rows) : program(withHistory(rows)) {
        // Without this, anything reported while loading the history would make the
        // texts().isEmpty() checks in the hand-over tests fail.
        program.platform.messages.messages.clear();
        addImageViewTabs(&tabs);
        tabs.resize(kPageWidth, kPageHeight);
        tabs.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&tabs), "tab control not shown");
    }
    // Looks up a named control anywhere under the tab control; with no type given it returns the
    // plain widget, which is enough for grab() and setCurrentWidget().
    template <class T = QWidget>
    T* at(const char* name) {
        return control<T>(&tabs, name);
    }
    // Selects the sub-page and returns its freshly drawn picture.
    QImage show(const char* sheet, const char* host) {
        // Making the sheet current before drawing matters: leaving a sheet and coming back reopens
        // it on the newest draws, as windowLengthScrollBarAndWheel checks.
        tabs.setCurrentWidget(at(sheet));
        return at<DrawingHost>(host)->picture();
    }

    // Declared before tabs, so it is built first from the history and, by the reverse order of
    // destruction, outlives the tab control and the views that read its workspace.
    StartedProgram program;
    QTabWidget tabs;
};

// Visits every pixel row by row and stops at the first one the predicate accepts; an empty image
// has no pixels and so gives false.
bool hasPixel(const QImage& image, const std::function<bool(QRgb)>& wanted) {
    for (int y = 0; y < image.height(); y += 1)
        for (int x = 0; x < image.width(); x += 1)
            if (wanted(image.pixel(x, y))) return true;
    return false;
}

// Accepts a strongly blue pixel whose red and green stay low; blended or anti-aliased edge pixels
// may fail, but one solid pixel is enough for hasPixel.
bool blueMarker(QRgb p) {
    return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
}
// The red counterpart of blueMarker, with the same thresholds on the other channels.
bool redBar(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// Item texts in index order; an empty box gives an empty list.
QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Names the tab page, its drawing host and its scroll bar for one view, so the loops over kSheets
// can treat all five views alike.
struct Sheet {
    const char* sheet;
    const char* host;
    const char* scroll;
};
// Listed in the same order as the tabs that tabsAndDefaults expects.
constexpr Sheet kSheets[] = {
    {"ts_kzxl1", "i_kzxl", "sb_kzxl"}, {"ts_zhysz", "i_zhysz", "sb_zhysz"},
    {"ts_jgfx", "i_jgfx", "sb_jgfx"},  {"ts_zhylzs", "i_zhylzs", "sb_zhylzs"},
    {"ts_lzl", "i_lzl", "sb_lzl"},
};

}  // namespace

class TrendImageViewsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs once before the first test slot.
    void initTestCase() { quietOffscreenWarnings(); }
    void tabsAndDefaults();
    void everyViewDrawsItsWindowOfTheNewestDraws();
    void windowLengthScrollBarAndWheel();
    void controlsRedrawTheirView();
    void omissionHandOverUsesItsOwnStore();
    void omissionHandOverFailureIsReported();
    void relatedValueHandOvers();
    void shortHistoryDrawsWithoutAWindowToScroll();
};

// Sixty draws are enough for every default to be in place; only the controls' initial states and
// lists are checked here.
void TrendImageViewsTest::tabsAndDefaults() {
    Views v(sampleDraws(60));
    QStringList captions, names;
    for (int i = 0; i < v.tabs.count(); ++i) {
        captions << v.tabs.tabText(i);
        names << v.tabs.widget(i)->objectName();
    }
    QCOMPARE(captions, QStringList({"扩展系列一", "主号余数图", "间隔分析", "主号遗漏走势", "离中量"}));
    QCOMPARE(names, QStringList({"ts_kzxl1", "ts_zhysz", "ts_jgfx", "ts_zhylzs", "ts_lzl"}));

    QVERIFY(v.at<QRadioButton>("rb_zhysz_c3")->isChecked());
    QVERIFY(v.at<QRadioButton>("rb_jgfx_jj")->isChecked());
    QVERIFY(v.at<QRadioButton>("rb_lzl_pjl")->isChecked());
    QVERIFY(v.at<QRadioButton>("rb_kzxl_fq")->isChecked());
    // These three extension radios start disabled, while rb_kzxl_fq starts checked.
    for (const char* off : {"rb_kzxl_cs", "rb_kzxl_lsx", "rb_kzxl_gq"})
        QVERIFY(!v.at<QRadioButton>(off)->isEnabled());
    const QStringList pairs = items(v.at<QComboBox>("cb_jgfx"));
    // Sixteen entries: one "show all" item followed by the pair items, from 2_1 up to 6_1.
    QCOMPARE(pairs.size(), 16);
    QCOMPARE(pairs.front(), QStringLiteral("全部显示"));
    QCOMPARE(pairs.at(1), QStringLiteral("2_1显示"));
    QCOMPARE(pairs.back(), QStringLiteral("6_1显示"));
    const QStringList numbers = items(v.at<QComboBox>("cb_zhylzs"));
    QCOMPARE(numbers.front(), QStringLiteral("1"));
    QCOMPARE(numbers.back(), QStringLiteral("33"));
    // The number list of the omission view is left out of this loop because it lists numbers 1 to
    // 33, not window lengths; the other four share the same five lengths and start on 36.
    for (const char* window : {"cb_kzxl_qs", "cb_zhysz_qs", "cb_jgfx_qs", "cb_lzl_qs"}) {
        QCOMPARE(items(v.at<QComboBox>(window)),
                 QStringList({"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"}));
        QCOMPARE(v.at<QComboBox>(window)->currentIndex(), 0);
    }
    // The related-value parameters start as listed with their radios.
    auto* ext = v.at<ExtensionView>("ts_kzxl1");
    QCOMPARE(extensionCode(ext->choice()), std::string("c_fq_0_4_1"));
    const std::pair<const char*, const char*> radios[] = {
        {"rb_kzxl_ylz", "c_ylz_0_1_1"}, {"rb_kzxl_ys", "c_ys_0_6_0"},  {"rb_kzxl_cz", "c_cz_2"},
        {"rb_kzxl_hz", "c_hz_34"},      {"rb_kzxl_xwcz", "c_xw_cz_2"}, {"rb_kzxl_xwhz", "c_xw_hz_34"}};
    // Each radio in turn becomes the active choice and must yield its own default code, so a
    // default changed in one group shows up here.
    for (const auto& [radio, code] : radios) {
        v.at<QRadioButton>(radio)->setChecked(true);
        QCOMPARE(extensionCode(ext->choice()), std::string(code));
    }
}

void TrendImageViewsTest::everyViewDrawsItsWindowOfTheNewestDraws() {
    const DrawRows history = sampleHistory();
    Views v(history);
    const int draws = static_cast<int>(history.size());
    const int cursor = workspace().mainStore.cursor();
    const QString dir = qEnvironmentVariable("QORVEL_GRAB_DIR");
    // The loop also checks that every host has its crosshair on and that every view opens scrolled
    // to its maximum, which is the window of the newest draws.
    for (const Sheet& s : kSheets) {
        const QImage picture = v.show(s.sheet, s.host);
        QVERIFY2(hasPixel(picture, blueMarker), s.sheet);
        QVERIFY(v.at<DrawingHost>(s.host)->crosshairEnabled());
        auto* scroll = v.at<QScrollBar>(s.scroll);
        QCOMPARE(scroll->value(), scroll->maximum());
        if (!dir.isEmpty()) v.at(s.sheet)->grab().save(dir + "/fxd_image_" + s.sheet + ".png");
    }
    // With the default 36-draw window the first shown draw runs from 1 to draws − 35. For example,
    // 100 draws give a maximum of 100 − 36 + 1 = 65.
    QCOMPARE(v.at<QScrollBar>("sb_zhysz")->maximum(), draws - 36 + 1);
    // The omission view scrolls over the entries of its number, not over the draws.
    auto* omissions = v.at<OmissionTrendView>("ts_zhylzs");
    // The same formula, applied to the number of omission entries of the chosen number.
    QCOMPARE(v.at<QScrollBar>("sb_zhylzs")->maximum(),
             static_cast<int>(omissions->entries().size()) - 36 + 1);
    // Looking never moves the history's cursor.
    QCOMPARE(workspace().mainStore.cursor(), cursor);
    // The slowest code of the related values, computed over the whole history and drawn.
    v.show("ts_kzxl1", "i_kzxl");
    // The timing is only logged, never compared, so a slow machine cannot fail the test.
    QElapsedTimer timer;
    timer.start();
    v.at<QRadioButton>("rb_kzxl_ylz")->setChecked(true);
    v.at<DrawingHost>("i_kzxl")->picture();
    qInfo("c_ylz_0_1_1 over %d draws, computed and drawn: %lld ms", draws, timer.elapsed());
    auto* ext = v.at<ExtensionView>("ts_kzxl1");
    QCOMPARE(extensionCode(ext->choice()), std::string("c_ylz_0_1_1"));
    // The related-value series holds one value per draw of the whole history, not only the shown
    // window.
    QCOMPARE(static_cast<int>(ext->series().values.size()), draws);
    QCOMPARE(workspace().mainStore.cursor(), cursor);
    // What follows only saves pictures for inspection and asserts nothing, so it runs only when a
    // grab folder is named.
    if (dir.isEmpty()) return;
    // The other marking of the gap chart and a pair item, for the eye.
    v.show("ts_jgfx", "i_jgfx");
    v.at<QRadioButton>("rb_jgfx_zh")->setChecked(true);
    v.at("ts_jgfx")->grab().save(dir + "/fxd_image_ts_jgfx_numbers.png");
    // Index 6 picks a pair item and index 4 the 66-draw window, giving the pair picture its name.
    v.at<QComboBox>("cb_jgfx")->setCurrentIndex(6);
    v.at<QRadioButton>("rb_jgfx_jj")->setChecked(true);
    v.at<QComboBox>("cb_jgfx_qs")->setCurrentIndex(4);
    v.at("ts_jgfx")->grab().save(dir + "/fxd_image_ts_jgfx_pair66.png");
    v.show("ts_lzl", "i_lzl");
    v.at<QRadioButton>("rb_lzl_lsxs")->setChecked(true);
    v.at("ts_lzl")->grab().save(dir + "/fxd_image_ts_lzl_variation.png");
}

// A hundred draws with the 36-draw default gives 100 − 36 + 1 = 65 as the scroll maximum.
void TrendImageViewsTest::windowLengthScrollBarAndWheel() {
    Views v(sampleDraws(100));
    v.show("ts_lzl", "i_lzl");
    auto* scroll = v.at<QScrollBar>("sb_lzl");
    auto* window = v.at<QComboBox>("cb_lzl_qs");
    auto* host = v.at<DrawingHost>("i_lzl");
    QCOMPARE(scroll->maximum(), 65);
    QCOMPARE(scroll->value(), 65);
    // At the newest draws a longer window stays at the newest draws.
    window->setCurrentIndex(4);  // 显示66期
    // The 66-draw window gives a maximum of 100 − 66 + 1 = 35; a view that was at the newest draws
    // moves to the new maximum instead of keeping 65.
    QCOMPARE(scroll->maximum(), 35);
    QCOMPARE(scroll->value(), 35);
    // Elsewhere the first draw stays.
    scroll->setValue(10);
    window->setCurrentIndex(0);
    QCOMPARE(scroll->value(), 10);
    QCOMPARE(scroll->maximum(), 65);

    // A notch of −120 in the wheel's vertical angle moves one draw towards the newest. Starting
    // from 10: one notch gives 11, then three notches back give 8, and twenty back would reach −12
    // but stop at the minimum of 1.
    struct Step {
        int notches, expected;
    } steps[] = {{1, 11}, {-3, 8}, {-20, 1}};
    for (const Step& s : steps) {
        host->picture();
        // renderCount is read after a fresh picture, so the check below counts only the redraw
        // caused by this wheel step.
        const int before = host->renderCount();
        QWheelEvent wheel(QPointF(50, 50), host->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120 * s.notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(host, &wheel);
        QCOMPARE(scroll->value(), s.expected);
        host->picture();
        QCOMPARE(host->renderCount(), before + 1);  // one redraw per step
    }
    // Coming back to the sub-page opens it on the newest draws again.
    v.show("ts_zhysz", "i_zhysz");
    v.show("ts_lzl", "i_lzl");
    QCOMPARE(scroll->value(), 65);
}

// The cases run in sequence on one set of views, so each change starts from the state the earlier
// ones left behind; the gap view is changed twice.
void TrendImageViewsTest::controlsRedrawTheirView() {
    Views v(sampleDraws(80));
    struct Case {
        const char* sheet;
        const char* host;
        std::function<void(Views&)> change;
    } cases[] = {
        {"ts_zhysz", "i_zhysz", [](Views& w) { w.at<QRadioButton>("rb_zhysz_c5")->setChecked(true); }},
        {"ts_jgfx", "i_jgfx", [](Views& w) { w.at<QComboBox>("cb_jgfx")->setCurrentIndex(3); }},
        {"ts_jgfx", "i_jgfx", [](Views& w) { w.at<QRadioButton>("rb_jgfx_zh")->setChecked(true); }},
        {"ts_lzl", "i_lzl", [](Views& w) { w.at<QRadioButton>("rb_lzl_bzc")->setChecked(true); }},
        {"ts_zhylzs", "i_zhylzs", [](Views& w) { w.at<QComboBox>("cb_zhylzs")->setCurrentIndex(6); }},
        {"ts_kzxl1", "i_kzxl", [](Views& w) { w.at<QComboBox>("cb_kzxl_fq_z")->setCurrentIndex(2); }},
    };
    for (const Case& c : cases) {
        const QImage before = v.show(c.sheet, c.host);
        c.change(v);
        // The only check is that the picture differs from the one drawn just before the change.
        QVERIFY2(v.at<DrawingHost>(c.host)->picture() != before, c.sheet);
    }
    // A pair item draws in red only.
    v.at<QComboBox>("cb_jgfx")->setCurrentIndex(1);
    v.at<QRadioButton>("rb_jgfx_jj")->setChecked(true);
    QVERIFY(hasPixel(v.show("ts_jgfx", "i_jgfx"), redBar));
    // The zone list follows the zone count.
    v.show("ts_kzxl1", "i_kzxl");
    // Picking seven zones refills the zone list with 1 to 7. Zone 3, chosen by index 2 in the
    // cases above, is still in range and stays selected, which gives c_fq_0_7_3.
    v.at<QComboBox>("cb_kzxl_fq_p")->setCurrentIndex(v.at<QComboBox>("cb_kzxl_fq_p")->findText("7"));
    QCOMPARE(items(v.at<QComboBox>("cb_kzxl_fq_z")), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(extensionCode(v.at<ExtensionView>("ts_kzxl1")->choice()),
             std::string("c_fq_0_7_3"));  // zone 3 is still offered
    // Likewise, a modulus of 3 leaves only the remainders 0, 1 and 2 to choose from.
    v.at<QComboBox>("cb_kzxl_ys_m")->setCurrentIndex(v.at<QComboBox>("cb_kzxl_ys_m")->findText("3"));
    QCOMPARE(items(v.at<QComboBox>("cb_kzxl_ys_r")), QStringList({"0", "1", "2"}));
}

// The entries go to "database\addition.rec" through a store of their own: the history keeps its file,
// its draws and its cursor while the dissection is open and afterwards.
void TrendImageViewsTest::omissionHandOverUsesItsOwnStore() {
    const DrawRows history = sampleHistory();
    Views v(history);
    v.show("ts_zhylzs", "i_zhylzs");
    auto* view = v.at<OmissionTrendView>("ts_zhylzs");
    auto* cb_zhylzs = control<QComboBox>(view, "cb_zhylzs");
    // Number 7 determines both the entries and the captions checked below.
    cb_zhylzs->setCurrentIndex(cb_zhylzs->findText("7"));
    DrawStore& store = workspace().mainStore;
    // Setting an unusual cursor lets the checks after the hand-over show that the history store
    // was not reloaded or moved.
    store.setCursor(100);
    const std::filesystem::path ownFile = store.fileName();
    const std::vector<OmissionEntry> entries = view->entries();
    QVERIFY(entries.size() > 36);

    DissectionInput shown;
    std::vector<int32_t> labelIssues;
    QString caption;
    int countDuringDissection = -1;
    // The handler copies what the modal dissection shows, and the history's count while it is
    // open, before accepting it; the click below returns only after this has run.
    whenModalShown([&](QDialog* dialog) {
        caption = dialog->windowTitle();
        shown = control<DissectionPage>(dialog, "f_zbpxz")->input();
        labelIssues = control<DissectionPage>(dialog, "f_zbpxz")->issues();
        countDuringDissection = workspace().mainStore.count();
        dialog->accept();
    });
    QTest::mouseClick(control<QPushButton>(view, "b_zhylzs_zbpx"), Qt::LeftButton);
    // The dissection window names the series and the sub-page it opens on.
    QCOMPARE(caption, QStringLiteral("主区号码7的遗漏的信号图"));
    QCOMPARE(shown.title, std::string("主区号码7的遗漏"));
    QCOMPARE(shown.series.size(), entries.size());
    int largest = 0;
    QCOMPARE(labelIssues.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(shown.series[i], entries[i].omission);
        // The axes name each occurrence by its draw, not by its position in the list.
        QCOMPARE(labelIssues[i], entries[i].issue);
        largest = std::max(largest, entries[i].omission);
    }
    QCOMPARE(shown.seriesMin, 0);
    QCOMPARE(shown.seriesMax, largest);
    // The dissection opens with its cursor at the start of the last 36 entries, the same window
    // the omission view showed.
    QCOMPARE(shown.cursorRow, static_cast<int>(entries.size()) - 36);
    QCOMPARE(countDuringDissection, static_cast<int>(history.size()));
    QCOMPARE(store.fileName(), ownFile);
    QCOMPARE(store.cursor(), 100);
    QVERIFY(v.program.platform.messages.texts().isEmpty());

    // The hand-over file: one record per entry, its issue and omission.
    const std::vector<DrawFields> written =
        parseDrawRecords(fileBytes(v.program.home.file("database/addition.rec")).toStdString());
    QCOMPARE(written.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(written[i][0], entries[i].issue);
        QCOMPARE(written[i][1], entries[i].omission);
    }
    // The history's own file is untouched.
    QCOMPARE(parseDrawRecords(fileBytes(v.program.home.file("database/basedata0.rec")).toStdString()).size(),
             history.size());
}

void TrendImageViewsTest::omissionHandOverFailureIsReported() {
    Views v(sampleDraws(50));
    v.show("ts_zhylzs", "i_zhylzs");
    // A folder where the file should go: the store cannot be written.
    QVERIFY(QDir().mkpath(v.program.home.file("database/addition.rec")));
    bool dialogShown = false;
    whenModalShown([&](QDialog* dialog) {
        dialogShown = true;
        dialog->reject();
    });
    // dissect() reports the failure through its result.
    QVERIFY(!v.at<OmissionTrendView>("ts_zhylzs")->dissect());
    // The short wait gives a dialog that might be queued a chance to appear before the check that
    // none did.
    QTest::qWait(50);
    QVERIFY(!dialogShown);
    QCOMPARE(v.program.platform.messages.texts().size(), 1);
    // The failed write leaves the history's 50 draws in place.
    QCOMPARE(workspace().mainStore.count(), 50);
}

void TrendImageViewsTest::relatedValueHandOvers() {
    Views v(sampleDraws(120));
    v.show("ts_kzxl1", "i_kzxl");
    auto* view = v.at<ExtensionView>("ts_kzxl1");
    auto* cb_kzxl_hz = control<QComboBox>(view, "cb_kzxl_hz");
    control<QRadioButton>(view, "rb_kzxl_hz")->setChecked(true);
    // Summing with 9 makes the code c_hz_9, which both hand-overs wrap as getzb(c_hz_9).
    cb_kzxl_hz->setCurrentIndex(cb_kzxl_hz->findText("9"));
    const ValueSeries series = view->series();
    QCOMPARE(static_cast<int>(series.values.size()), 120);
    QTest::mouseClick(control<QPushButton>(view, "b_kzxl_zbpx"), Qt::LeftButton);
    QVERIFY(v.program.platform.messages.texts().isEmpty());
    QCOMPARE(dissectionPage->input().formula, std::string("getzb(c_hz_9)"));
    QCOMPARE(dissectionPage->input().series, series.values);
    // This hand-over switches the main window to the dissection page instead of opening a modal
    // dialog, so no whenModalShown handler is set.
    QCOMPARE(pageTabs()->currentWidget(), mainWindow->tabSheet(PageId::dissection));

    QTest::mouseClick(control<QPushButton>(view, "b_kzxl_tofilter"), Qt::LeftButton);
    QCOMPARE(pageTabs()->currentWidget(), mainWindow->tabSheet(PageId::filter));
    CustomIndicatorTab* custom = pagePart<CustomIndicatorTab>(filterPage, "ts_zh_selfzb");
    QCOMPARE(control<QLineEdit>(custom, "e_selfzb")->text(), QStringLiteral("getzb(c_hz_9)"));
    // The formula lands in the custom indicator tab, and that tab is the one shown within the
    // filter page.
    QVERIFY(custom->isVisibleTo(filterPage));
}

// Five draws are fewer than the shortest window, so each scroll bar collapses to the single value
// 1, yet every view still draws its markers.
void TrendImageViewsTest::shortHistoryDrawsWithoutAWindowToScroll() {
    Views v(sampleDraws(5));
    for (const Sheet& s : kSheets) {
        QVERIFY2(hasPixel(v.show(s.sheet, s.host), blueMarker), s.sheet);
        auto* scroll = v.at<QScrollBar>(s.scroll);
        QCOMPARE(scroll->minimum(), 1);
        QCOMPARE(scroll->maximum(), 1);
    }
}

// Creates the application object and runs the private slots in declaration order; the moc include
// supplies the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TrendImageViewsTest)
#include "trend_image_views_test.moc"
