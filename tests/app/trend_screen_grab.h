// Screenshots of the 行列式 and 转换法杀号 sub-pages as a 1024 x 768 screen shows them (QORVEL_GRAB_DIR set:
// the main window is grabbed at exactly that size, even where its layout would like a few pixels more, as a
// maximized window on such a screen is; unset, nothing is written).
#pragma once

#include <QLayout>
#include <QWidget>
#include <QtTest>

namespace qorvel::testing::trend {

inline void grabAtScreenSize(QWidget* widget, const QString& name) {
    const QByteArray dir = qgetenv("QORVEL_GRAB_DIR");
    if (dir.isEmpty()) return;
    QWidget* window = widget->window();
    if (window->layout()) window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window->setMinimumSize(0, 0);
    window->resize(1024, 768);
    QTest::qWait(50);
    window->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace qorvel::testing::trend
