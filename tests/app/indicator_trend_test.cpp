// The indicator trend sub-page of the trend analysis page on the 双色球 sample: what the user sees at start,
// features and their labels, the shared window of both charts (scroll bar, wheel, zoom, "扩至", automatic
// scrolling), the statistics memo and the chart properties, formula errors and the dissection hand-over.
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <functional>

#include "app/app_state.h"
#include "app/dialogs/page_size_dialog.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/trend/indicator_trend_view.h"
#include "app/pages/trend/trend_page.h"
#include "core/text/gbk.h"
#include "tests/app/trend_test_support.h"
#include "ui/drawing_host.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

// Looks the indicator trend sub-page up by object name inside the trend page. Every test reaches
// its controls through this, so it can only be called after a program has been started.
IndicatorTrendView* trendView() {
    return control<IndicatorTrendView>(trendPage, "ts_zbzs");
}

// Searches only the children of the top-level node whose text equals `category`, returning the
// first child whose text equals `name`. It returns nullptr when the category or the name is
// absent, so callers check the result with QVERIFY before using it.
QTreeWidgetItem* treeItem(const QString& category, const QString& name) {
    QTreeWidget* tree = control<QTreeWidget>(trendView(), "tv_zbzs");
    for (int c = 0; c < tree->topLevelItemCount(); ++c) {
        QTreeWidgetItem* node = tree->topLevelItem(c);
        if (node->text(0) != category) continue;
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->text(0) == name) return node->child(i);
    }
    return nullptr;
}

// Samples every second column of every second row, so the count is roughly a quarter of the
// matching pixels. The "more than 50" thresholds in the tests are set against this sampled count.
int countPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) n += wanted(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// A pixel counts as blue only when blue dominates strongly (above 180) while red and green both
// stay below 80. Whites, greys and mixed colours therefore never count.
bool blue(QRgb p) {
    return qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80;
}
// The same test with red as the dominant channel, so blue and red pixels never overlap.
bool red(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
}

}  // namespace

// Each slot starts its own program on the shared sample through trend::startOn and keeps it in a
// local. That local ends with the slot, so window, settings and timer state are built fresh for
// every test.
class IndicatorTrendTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The sample history is loaded once here and only read by the slots.
    void initTestCase() {
        quietOffscreenWarnings();
        sample_ = sampleHistory();
    }
    void theProgramOpensOnTheFirstIndicatorDrawn();
    void featuresGiveTitlesAndLabels_data();
    void featuresGiveTitlesAndLabels();
    void bothChartsShareTheWindow();
    void automaticScrollingMovesTheWindowUntilTheSubPageIsLeft();
    void thePropertiesSetTheStatisticsRangeAndTheGrid();
    void aFormulaErrorKeepsThePreviousPicture();
    void dissectHandsTheIndicatorOver();
    void theCrosshairGoesWhenTheMouseLeavesOrAMenuOpens();

  private:
    // Rows are 0-based and hold the issue number in column 0, as the memo range checks read them.
    DrawRows sample_;
};

void IndicatorTrendTest::theProgramOpensOnTheFirstIndicatorDrawn() {
    auto program = trend::startOn(sample_);
    QTabWidget* pages = trend::subPages();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("ts_zbzs"));
    QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("指标走势"));
    IndicatorTrendView* view = trendView();
    auto* tv_zbzs = control<QTreeWidget>(view, "tv_zbzs");
    QTreeWidgetItem* first = tv_zbzs->topLevelItem(0)->child(0);
    QCOMPARE(tv_zbzs->currentItem(), first);
    QCOMPARE(tv_zbzs->topLevelItem(0)->text(0), QStringLiteral("常规系列"));

    const TrendChart& value = view->indicatorChart();
    // The last index equals the number of draws, so chart indexes are 1-based: with 1000 draws the
    // newest draw is index 1000.
    QCOMPARE(value.lastIndex, static_cast<int>(sample_.size()));
    QCOMPARE(value.title, toUtf8(first->text(0)));
    // The newest 61 draws, the scroll bar on the first of them.
    QCOMPARE(value.pointCount, 61);
    // Sixty-one points that end on the last index start 60 before it. For example, with lastIndex
    // 1000 the window runs from 940 to 1000.
    QCOMPARE(value.startIndex, value.lastIndex - 60);
    // The scroll bar's value is the window's first index itself, not an offset from the oldest or
    // newest draw.
    QCOMPARE(control<QScrollBar>(view, "sb_zbzs_h")->value(), value.startIndex);
    QCOMPARE(view->featureChart().startIndex, value.startIndex);

    const QImage picture = control<DrawingHost>(view, "i_zbzs")->picture();
    QVERIFY(countPixels(picture, blue) > 50);  // the indicator's line and markers
    QVERIFY(countPixels(picture, red) > 50);   // the feature chart
    const QStringList memo = control<QPlainTextEdit>(view, "m_zbzs_tj")->toPlainText().split('\n');
    // By default there are exactly three lines: the minimum and maximum summary, the parity
    // summary, and the statistics range, which spans the whole history from the first to the last
    // issue.
    QCOMPARE(memo.size(), 3);
    QVERIFY(memo[0].startsWith(first->text(0) + QStringLiteral("统计结果：（最小值：")));
    QVERIFY(memo[1].startsWith(first->text(0) + QStringLiteral("的奇偶统计结果：")));
    QCOMPARE(memo[2],
             QStringLiteral("（统计范围：从%1至%2）").arg(sample_.front()[0]).arg(sample_.back()[0]));
    trend::grabIfAsked(view, "fxd_zbzs");
}

// Each row picks a feature family with its radio button, then an index in the shared combo box.
// The same index means different features in different families: index 0 is 奇偶 under rb_zbzs_tz
// but 大小 under rb_zbzs_dx. `labels` is empty when the feature is drawn as plain numbers.
void IndicatorTrendTest::featuresGiveTitlesAndLabels_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("featureIndex");
    QTest::addColumn<QString>("titleEnd");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("奇偶") << "rb_zbzs_tz" << 0 << "的奇偶" << QStringList{"偶", "奇"};
    QTest::newRow("质合") << "rb_zbzs_tz" << 1 << "的质合" << QStringList{"合", "质"};
    QTest::newRow("012路") << "rb_zbzs_tz" << 2 << "的012路" << QStringList{"0", "1", "2"};
    QTest::newRow("遗漏") << "rb_zbzs_tz" << 5 << "的遗漏" << QStringList{};
    QTest::newRow("大小") << "rb_zbzs_dx" << 0 << "的大小" << QStringList{"小", "大"};
    QTest::newRow("除4") << "rb_zbzs_ys" << 0 << "的除4余数" << QStringList{};
}

void IndicatorTrendTest::featuresGiveTitlesAndLabels() {
    QFETCH(QString, radio);
    QFETCH(int, featureIndex);
    QFETCH(QString, titleEnd);
    QFETCH(QStringList, labels);
    auto program = trend::startOn(sample_);
    IndicatorTrendView* view = trendView();
    // The radio is set before the combo index, because the family decides which feature a given
    // combo index stands for.
    control<QRadioButton>(view, radio)->setChecked(true);
    control<QComboBox>(view, "cb_zbzs_tz")->setCurrentIndex(featureIndex);
    const TrendChart& feature = view->featureChart();
    QVERIFY(QString::fromStdString(feature.title).endsWith(titleEnd));
    // The label mode is 1 exactly when the feature has category labels, and the category count
    // equals the number of labels. 遗漏 and 除4余数 give mode 0 and count 0.
    QCOMPARE(feature.labelMode, labels.isEmpty() ? 0 : 1);
    QCOMPARE(feature.categoryCount, static_cast<int>(labels.size()));
    // Labels are 1-based: for 奇偶, labels[1] is 偶 and labels[2] is 奇.
    for (int v = 1; v <= labels.size(); ++v) QCOMPARE(fromUtf8(feature.labels[v]), labels[v - 1]);
    // The picture is requested so that the y range, which is checked only after a render, has been
    // set.
    control<DrawingHost>(view, "i_zbzs")->picture();
    if (!labels.isEmpty()) {
        QCOMPARE(feature.yMin, 0);
        // With labels, the axis leaves one empty step beyond each end. Two labels give 0 to 3, and
        // the three labels of 012路 give 0 to 4.
        QCOMPARE(feature.yMax, static_cast<int>(labels.size()) + 1);
    }
}

void IndicatorTrendTest::bothChartsShareTheWindow() {
    auto program = trend::startOn(sample_);
    IndicatorTrendView* view = trendView();
    auto* i_zbzs = control<DrawingHost>(view, "i_zbzs");
    auto* sb_zbzs_h = control<QScrollBar>(view, "sb_zbzs_h");
    const TrendChart& value = view->indicatorChart();
    const int last = value.lastIndex;
    const int start = value.startIndex;

    clickControl(view, "b_zbzs_fd");  // 放大: five points fewer, the window's end kept
    QCOMPARE(value.pointCount, 56);
    // Dropping five points while keeping the end moves the first index five later. With the start
    // at 940, 56 points run from 945 to 1000.
    QCOMPARE(value.startIndex, start + 5);
    clickControl(view, "b_zbzs_sx");  // 缩小 back
    QCOMPARE(value.pointCount, 61);
    QCOMPARE(value.startIndex, start);

    // The handler answers the page-size dialog that "扩至" opens, picks 30 points and accepts, so
    // the click below returns only after the new size is applied.
    whenModalShown([](QDialog* dialog) {
        control<QComboBox>(dialog, "ComboBox1")->setCurrentText("30");
        dialog->accept();
    });
    clickControl(view, "b_zbzs_kz");
    QCOMPARE(value.pointCount, 30);
    // The end is kept again. The start was last minus 60 and is now last minus 29, which is the
    // original start plus 31: for example 971 when the start was 940.
    QCOMPARE(value.startIndex, start + 31);
    QCOMPARE(value.lastVisible(), last);

    // The scroll bar, then one wheel notch down; the feature chart follows each time.
    sb_zbzs_h->setValue(100);
    // Setting the scroll bar moves the window at once, without waiting for a redraw.
    QCOMPARE(value.startIndex, 100);
    // A vertical delta of -120 is one standard wheel notch away from the user. The test expects it
    // to move the window one draw later, from 100 to 101, and the scroll bar and the feature chart
    // to follow.
    QWheelEvent wheel(QPointF(50, 50), i_zbzs->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(i_zbzs, &wheel);
    QCOMPARE(value.startIndex, 101);
    QCOMPARE(sb_zbzs_h->value(), 101);
    QCOMPARE(view->featureChart().startIndex, 101);
    QCOMPARE(view->featureChart().pointCount, 30);

    // At the first draws 缩小 is refused.
    sb_zbzs_h->setValue(6);
    clickControl(view, "b_zbzs_sx");
    QCOMPARE(value.startIndex, 6);
    QCOMPARE(value.pointCount, 30);
}

void IndicatorTrendTest::automaticScrollingMovesTheWindowUntilTheSubPageIsLeft() {
    auto program = trend::startOn(sample_);
    IndicatorTrendView* view = trendView();
    auto* i_zbzs = control<DrawingHost>(view, "i_zbzs");
    // The window is first moved to 200 so that scrolling up, which moves towards older draws, has
    // room to go.
    control<QScrollBar>(view, "sb_zbzs_h")->setValue(200);
    // Picking the speed before the direction and the start lets the interval check below see the
    // 特快 value of 200 ms.
    mainAction("mi_speed3")->trigger();  // 特快
    mainAction("mi_scrollup")->trigger();
    QCOMPARE(trend::scrollTimer()->interval(), 200);
    mainAction("mi_startscroll")->trigger();
    QVERIFY(trend::scrollTimer()->isActive());
    // Waits up to three seconds for at least two steps. At 200 ms a step, 200 reaches 198 after
    // roughly 400 ms.
    QTRY_VERIFY_WITH_TIMEOUT(view->indicatorChart().startIndex <= 198, 3000);
    // One redraw a step: the picture is drawn once however many ticks passed unseen.
    const int renders = i_zbzs->renderCount();
    i_zbzs->picture();
    i_zbzs->picture();
    QVERIFY(i_zbzs->renderCount() <= renders + 1);

    // Leaving the sub-page for another tab is what must stop the timer. No explicit stop action is
    // triggered.
    trend::subPages()->setCurrentWidget(control<QWidget>(trendPage, "ts_cgsjb"));
    QVERIFY(!trend::scrollTimer()->isActive());
}

void IndicatorTrendTest::thePropertiesSetTheStatisticsRangeAndTheGrid() {
    auto program = trend::startOn(sample_);
    IndicatorTrendView* view = trendView();
    auto* m_zbzs_tj = control<QPlainTextEdit>(view, "m_zbzs_tj");
    whenModalShown([](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("图表属性设置"));
        // The y maximum combo stays disabled until the limit option is chosen, and becomes enabled
        // right after.
        QVERIFY(!control<QComboBox>(dialog, "cb_y_max")->isEnabled());
        control<QRadioButton>(dialog, "rb_tj_range")->setChecked(true);
        // The combo indexes 9 and 19 correspond to sample rows 9 and 19, as the memo's range line
        // confirms after accepting.
        control<QComboBox>(dialog, "cb_fxtj_from")->setCurrentIndex(9);
        control<QComboBox>(dialog, "cb_fxtj_to")->setCurrentIndex(19);
        control<QRadioButton>(dialog, "rb_xs_limit")->setChecked(true);
        QVERIFY(control<QComboBox>(dialog, "cb_y_max")->isEnabled());
        control<QComboBox>(dialog, "cb_y_max")->setCurrentText("200");
        control<QCheckBox>(dialog, "cb_grid")->setChecked(false);
        dialog->accept();
    });
    view->editProperties();
    // Statistics mode 2 is the chosen range, and mode 1 is the records currently shown.
    QCOMPARE(view->settings().statMode, 2);
    QCOMPARE(view->settings().yMaxLimit, 200);
    const QStringList memo = m_zbzs_tj->toPlainText().split('\n');
    QCOMPARE(memo.value(2), QStringLiteral("（统计范围：从%1至%2）").arg(sample_[9][0]).arg(sample_[19][0]));
    control<DrawingHost>(view, "i_zbzs")->picture();
    // The y maximum and the grid are read only after a render, like the feature chart's range.
    QCOMPARE(view->indicatorChart().yMax, 200);
    QCOMPARE(view->indicatorChart().showGrid, 0);

    // "当前显示的记录": the statistics follow the window.
    TrendChartSettings shown = view->settings();
    shown.statMode = 1;
    view->applySettings(shown);
    control<QScrollBar>(view, "sb_zbzs_h")->setValue(50);
    // With 61 points and the scroll bar on index 50, the window covers indexes 50 to 110. Those
    // are rows 49 to 109 of the 0-based sample, so the statistics range follows the window.
    QCOMPARE(m_zbzs_tj->toPlainText().split('\n').value(2),
             QStringLiteral("（统计范围：从%1至%2）").arg(sample_[49][0]).arg(sample_[109][0]));

    // "取消" changes nothing.
    whenModalShown([](QDialog* dialog) {
        // The dialog's changes are made and then rejected, so none of them may reach the settings.
        control<QRadioButton>(dialog, "rb_tj_all")->setChecked(true);
        dialog->reject();
    });
    view->editProperties();
    QCOMPARE(view->settings().statMode, 1);
}

void IndicatorTrendTest::aFormulaErrorKeepsThePreviousPicture() {
    // A saved line is a formula, a run of spaces and a name, ending in CRLF and stored in GBK.
    // This formula leaves a parenthesis open.
    const QByteArray saved = QByteArray::fromStdString(utf8ToGbk("z_hz+(        坏公式\r\n"));
    // The bytes are passed to startOn, which receives them as the saved custom-indicator list, so
    // 坏公式 appears in the tree under 保存的自定义指标.
    auto program = trend::startOn(sample_, saved);
    IndicatorTrendView* view = trendView();
    const std::string before = view->indicatorChart().title;
    QTreeWidgetItem* bad = treeItem(QStringLiteral("保存的自定义指标"), QStringLiteral("坏公式"));
    QVERIFY(bad);
    control<QTreeWidget>(view, "tv_zbzs")->setCurrentItem(bad);
    // Exactly two messages are expected: the formula error first, then the unsupported notice.
    const QStringList texts = program->platform.messages.texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[0].startsWith(QStringLiteral("公式有误:")));
    QCOMPARE(texts[1], QString::fromUtf8(kTrendUnsupported));
    // The title and last index are unchanged, so the chart of the previously selected indicator is
    // kept as it was.
    QCOMPARE(view->indicatorChart().title, before);
    QCOMPARE(view->indicatorChart().lastIndex, static_cast<int>(sample_.size()));
}

void IndicatorTrendTest::dissectHandsTheIndicatorOver() {
    auto program = trend::startOn(sample_);
    IndicatorTrendView* view = trendView();
    // This is the first indicator, which the page selects at start.
    QTreeWidgetItem* first = control<QTreeWidget>(view, "tv_zbzs")->currentItem();
    clickControl(view, "b_zbzs_px");
    QVERIFY(program->platform.messages.texts().isEmpty());
    // The hand-over covers every draw, not only the points in the window.
    QCOMPARE(dissectionPage->input().series.size(), sample_.size());
    QCOMPARE(fromUtf8(dissectionPage->input().name), first->text(0));
    // The formula is carried in the tree item's Qt::UserRole data, while its text is the name.
    QCOMPARE(fromUtf8(dissectionPage->input().formula), first->data(0, Qt::UserRole).toString());
    // The cursor is back where it was for the next view.
    QCOMPARE(view->indicatorChart().lastIndex, static_cast<int>(sample_.size()));
}

// The crosshair follows the mouse over the chart and goes when the mouse leaves it, when a right click opens
// the chart's menu, or when the chart is hidden with its sub-page.
void IndicatorTrendTest::theCrosshairGoesWhenTheMouseLeavesOrAMenuOpens() {
    auto program = trend::startOn(sample_);
    DrawingHost* host = control<DrawingHost>(trendView(), "i_zbzs");
    host->picture();
    // The point sits mid-width, a third of the way down the host, so the move, the right click and
    // the crosshair checks all land on the same spot of the drawn chart.
    const QPoint p(host->width() / 2, host->height() / 3);
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"leave",
         [host] {
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(host, &leave);
         }},
        {"menu",
         [host, p] {
             QTest::mouseClick(host, Qt::RightButton, Qt::NoModifier, p);
             // The right click opens the chart's menu. It is hidden again so that the next case
             // does not run with a popup open.
             trend::viewMenu()->hide();
         }},
        {"hidden with its sub-page",
         [host] {
             // The crosshair must stay gone after the host is shown again, not only while it is
             // hidden.
             host->hide();
             host->show();
         }},
    };
    // Every case first moves the mouse to `p` and checks that the crosshair appears. Each action
    // is therefore proved to remove a visible crosshair, and the cases can run in any order.
    for (const Case& c : cases) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(host->mapToGlobal(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(host, &move);
        QVERIFY2(host->crosshairVisible(), c.what);
        c.act();
        QVERIFY2(!host->crosshairVisible(), c.what);
    }
}

QTEST_MAIN(IndicatorTrendTest)
#include "indicator_trend_test.moc"
