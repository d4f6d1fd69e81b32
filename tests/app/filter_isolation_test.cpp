// A filter run works on its own copy of the history: while it runs, the user adds a draw, runs a
// dissection and switches the lottery type, and neither the draw files nor the run's result suffer.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/app_state.h"
#include "app/dialogs/lottery_type_dialog.h"
#include "app/pages/dissection/dissection_page.h"
#include "app/pages/filter/filter_page.h"
#include "app/pages/indicators/indicators_page.h"
#include "core/combos/combo_filter.h"
#include "core/draws/draw_entry.h"
#include "tests/app/app_test_support.h"

using namespace qorvel;
using namespace qorvel::testing;

namespace {

constexpr int kHistoryDraws = 3000;
constexpr int kReferenceRow = 1500;
constexpr int kSecondSlotDraws = 40;

QByteArray drawFileBytes(const DrawRows& rows) {
    QByteArray bytes;
    for (const auto& row : rows)
        for (int f = 0; f < kDrawFields; ++f) {
            const int32_t v = f < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(f)] : 0;
            for (int b = 0; b < 4; ++b)
                bytes.append(static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF));
        }
    return bytes;
}

std::vector<std::vector<int>> resultTickets(const ResultSet& results, int n) {
    std::vector<std::vector<int>> tickets;
    for (int k = 1; k <= results.count(); ++k) {
        std::vector<int> t;
        for (int i = 0; i < n; ++i) t.push_back(results.slot(k).bytes[static_cast<std::size_t>(i)]);
        tickets.push_back(t);
    }
    return tickets;
}

// Conditions that keep a run busy for a while: every ticket of 28 candidates goes through the store
// path with a formula condition over the whole history.
void setBusyConditions() {
    FilterPage& page = *filterPage;
    page.resetConditions();
    ConditionSet& c = page.filter().conditions;
    c.notEqualDistance = c.noSpecialRuns = false;
    c.customOn = true;
    std::vector<int32_t> values;
    for (int v = 0; v <= 40; ++v) values.push_back(v);
    c.customs = {CustomIndicatorCondition{"getylz(z_hz)", values, false}};
    page.refreshConditionControls();
    page.setCandidates([] {
        std::vector<int> numbers;
        for (int n = 1; n <= 33; ++n) numbers.push_back(n);
        return numbers;
    }());
    page.filter().evaluationPath = EvaluationPath::ThroughStore;
}

// The next run says when it first reports progress and then waits until it is released.
void holdAtFirstReport(QSemaphore& reported, QSemaphore& release) {
    filterPage->setProgressObserver(
        [&reported, &release, first = std::make_shared<bool>(true)](const RunProgress&) {
            if (!std::exchange(*first, false)) return;
            reported.release();
            release.acquire();
        });
}

}  // namespace

class FilterIsolationTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { quietOffscreenWarnings(); }
    void theHistoryCanBeUsedWhileARunWorks();
};

void FilterIsolationTest::theHistoryCanBeUsedWhileARunWorks() {
    const DrawRows history = sampleHistory(kHistoryDraws);
    const DrawRows second = sampleHistory(kSecondSlotDraws);
    QCOMPARE(int(history.size()), kHistoryDraws);
    StartedProgram program([&](const TestHome& home) {
        QDir().mkpath(home.file("database"));
        writeDrawFile(home.file("database/basedata0.rec"), history);
        writeDrawFile(home.file("database/basedata1.rec"), second);
    });
    const QString slot0 = program.home.file("database/basedata0.rec");
    const QString slot1 = program.home.file("database/basedata1.rec");
    setBusyConditions();
    const int referenceIssue = history[kReferenceRow - 1][0];
    QComboBox* issues = control<QComboBox>(filterPage, "cb_glqh");
    issues->setCurrentText(QString::number(referenceIssue));

    // The same run without interference, on a copy of the history as it is now.
    std::vector<std::vector<int>> expected;
    {
        auto copy = privateWorkspaceCopy(workspace());
        ComboFilter alone(*copy);
        alone.conditions = filterPage->filter().conditions;
        alone.evaluationPath = EvaluationPath::ThroughStore;
        RunRequest request;
        request.referenceIssue = referenceIssue;
        request.saveUndoSnapshot = false;
        QCOMPARE(int(alone.startRun(request).status), int(RunStatus::Completed));
        expected = resultTickets(alone.results, 6);
    }
    QVERIFY(!expected.empty());

    // The run waits at its first progress report until the history has been used meanwhile, so the
    // use certainly falls inside the run.
    QSemaphore reported, release;
    holdAtFirstReport(reported, release);
    clickControl(filterPage, "b_filter");
    QVERIFY(filterPage->running());
    QVERIFY(reported.tryAcquire(1, 60000));

    // A new draw is stored at once and completely.
    const EntryOutcome added =
        addDrawFromEditors(workspace(), DrawEditorTexts{"2030001", "01-02-03-04-05-06", "07"});
    QVERIFY2(added.stored, added.message.c_str());
    DrawRows withNewDraw = history;
    withNewDraw.push_back({2030001, 1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(fileBytes(slot0), drawFileBytes(withNewDraw));

    // A dissection sees the whole history, the new draw included.
    indicatorsPage->dissectExistingIndicator("z_hz", QStringLiteral("和值"), 21, 183);
    QCOMPARE(int(dissectionPage->input().series.size()), kHistoryDraws + 1);
    QCOMPARE(workspace().mainStore.count(), kHistoryDraws + 1);
    QVERIFY(filterPage->running());
    const int cursorDuringRun = workspace().mainStore.cursor();
    release.release();

    QVERIFY(QTest::qWaitFor([] { return !filterPage->running(); }, 300000));
    QCOMPARE(resultTickets(filterPage->filter().results, 6), expected);
    QCOMPARE(workspace().mainStore.count(), kHistoryDraws + 1);
    QCOMPARE(workspace().mainStore.cursor(), cursorDuringRun);
    for (int r = 1; r <= workspace().mainStore.count(); ++r)
        QVERIFY(workspace().mainStore.row(r).fields[0] != kCandidateIssue);

    // A type switch during a run cancels it; both draw files stay exactly as they were.
    holdAtFirstReport(reported, release);
    clickControl(filterPage, "b_filter");
    QVERIFY(filterPage->running());
    QVERIFY(reported.tryAcquire(1, 60000));

    bool reached = false;
    whenModalShown([&](QDialog* dialog) {
        reached = true;
        // The run goes on while the new type's history is loaded, until the change cancels it.
        release.release();
        chooseTypeSlot(dialog, 1);
    });
    mainAction("n_czxz")->trigger();
    QVERIFY(reached);
    QCOMPARE(workspace().currentSlot, 1);
    QVERIFY(!filterPage->running());
    QCOMPARE(workspace().mainStore.count(), kSecondSlotDraws);
    QCOMPARE(filterPage->filter().results.count(), 0);
    QCOMPARE(fileBytes(slot0), drawFileBytes(withNewDraw));
    QCOMPARE(fileBytes(slot1), drawFileBytes(second));
}

QTEST_MAIN(FilterIsolationTest)
#include "filter_isolation_test.moc"
