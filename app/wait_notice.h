// WaitNotice: the wait notice — a small borderless window with one line of text, shown while a long step
// runs. Callers show a text, do the work and hide it.
#pragma once

#include <QWidget>

class QLabel;

namespace qorvel {

class WaitNotice : public QWidget {
  public:
    explicit WaitNotice(QWidget* parent = nullptr);

    // Sizes the label to the text width plus 30 pixels and the window to the label plus 30, centres the
    // window on the screen, shows it and paints it at once.
    void showText(const QString& text);

  private:
    QLabel* textLabel_ = nullptr;
};

inline WaitNotice* waitNotice = nullptr;

}  // namespace qorvel
