// Shared support for the banker and kill page tests: a started program over a small history with the
// page open, file dialogs answered from a queue, and the page's controls by name.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/pages/banker_kill/banker_kill_page.h"
#include "app/pages/banker_kill/banker_kill_sub_page.h"
#include "core/text/gbk.h"
#include "tests/app/app_test_support.h"

namespace qorvel::testing {

constexpr int kBankerKillHistoryDraws = 30;

class BankerKillFiles : public FileDialogSeam {
  public:
    QString openFile(QWidget*, const QString& t, const QString& f) override {
        return answer(t, f, QString());
    }
    QString saveFile(QWidget*, const QString& t, const QString& f) override {
        return answer(t, f, QString());
    }
    QString openFileIn(QWidget*, const QString& t, const QString& f, const QString& folder) override {
        return answer(t, f, folder);
    }
    QString saveFileIn(QWidget*, const QString& t, const QString& f, const QString& folder) override {
        return answer(t, f, folder);
    }
    QStringList answers, titles, filters, folders;

  private:
    QString answer(const QString& t, const QString& f, const QString& folder) {
        titles << t;
        filters << f;
        folders << folder;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

struct BankerKillFixture {
    explicit BankerKillFixture(const DrawRows& draws = sampleDraws(kBankerKillHistoryDraws))
        : program([draws](const TestHome& home) {
              QDir().mkpath(home.file("database"));
              writeDrawFile(home.file("database/basedata0.rec"), draws);
          }) {
        previous = installPlatform({nullptr, &files, nullptr, nullptr});
        mainWindow->openPage(PageId::bankerKill);
        program.platform.messages.messages.clear();
    }
    ~BankerKillFixture() { installPlatform(previous); }

    BankerKillSubPage* sub(KillPage page) const { return bankerKillPage->subPage(page); }
    QStringList messages() const { return program.platform.messages.texts(); }
    void clearMessages() { program.platform.messages.messages.clear(); }
    QString file(const QString& relative) const { return program.home.file(relative); }
    // The GBK lines of a file as UTF-8 texts.
    QStringList lines(const QString& relative) const {
        const QByteArray bytes = fileBytes(file(relative));
        QStringList out;
        for (const QByteArray& line : bytes.split('\n'))
            if (!line.isEmpty())
                out << QString::fromStdString(
                    gbkToUtf8(line.chopped(line.endsWith('\r') ? 1 : 0).toStdString()));
        return out;
    }

    StartedProgram program;
    BankerKillFiles files;
    Platform previous;
};

// The control of a sub-page whose name carries the page's code, as the sub-page's own object name "ts_" +
// code does: codeNamed<QTableView>(p, "sg_") is sg_hmsh on the main kill page, and
// codeNamed<QComboBox>(p, "cb_", "_qsq") is cb_hmsh_qsq.
template <class T>
T* codeNamed(BankerKillSubPage* page, const char* prefix, const char* suffix = "") {
    return control<T>(page, prefix + page->objectName().mid(3) + suffix);
}

// A sub-page's result grid (sg_<code>) and the edit box of its formula (e_<code>).
inline QTableView* resultGrid(BankerKillSubPage* page) {
    return codeNamed<QTableView>(page, "sg_");
}
inline QLineEdit* formulaBox(BankerKillSubPage* page) {
    return codeNamed<QLineEdit>(page, "e_");
}

template <class T = QWidget>
T* named(QObject* parent, const QString& name) {
    return control<T>(parent, name);
}

inline void press(QObject* parent, const QString& name) {
    QTest::mouseClick(control<QPushButton>(parent, name), Qt::LeftButton);
}

inline void choose(QObject* parent, const QString& name, const QString& item) {
    auto* combo = control<QComboBox>(parent, name);
    const int index = combo->findText(item);
    if (index < 0) qFatal("no item %s in %s", qPrintable(item), qPrintable(name));
    combo->setCurrentIndex(index);
}

}  // namespace qorvel::testing
