#include "app/wait_notice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

namespace qorvel {
namespace {

constexpr int kTextPadding = 30;
constexpr int kNoticeHeight = 44;

}  // namespace

WaitNotice::WaitNotice(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("f_showpic");
    setStyleSheet("#f_showpic { background: #fff8dc; border: 1px solid #8a7a4a; }");
    setAttribute(Qt::WA_StyledBackground);
    textLabel_ = new QLabel(this);
    textLabel_->setObjectName("l_showpic");
    textLabel_->setAlignment(Qt::AlignCenter);
    resize(200, kNoticeHeight);
}

void WaitNotice::showText(const QString& text) {
    textLabel_->setText(text);
    const int labelWidth = QFontMetrics(textLabel_->font()).horizontalAdvance(text) + kTextPadding;
    textLabel_->setGeometry(kTextPadding / 2, 0, labelWidth, kNoticeHeight);
    resize(labelWidth + kTextPadding, kNoticeHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace qorvel
