// SPDX-License-Identifier: MIT
// The floor of a start-up: a bare Qt program that shows one widget, paints it once and quits.
// The window benchmark starts it beside ratemesh32 and compares the two.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_quitting) {
            m_quitting = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_quitting = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Loan 100000.00"));
    QuitAfterFirstPaint quitter;
    label.installEventFilter(&quitter);
    label.show();
    return app.exec();
}
