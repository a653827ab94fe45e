// The yardstick of the start-up benchmark: the barest Qt 6 window, a QWidget of the size of
// the splash window, that says when it is first painted (as Quantix does when traced).

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (painted_)
            return;
        painted_ = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                std::fprintf(stderr, "painted bare\n");
                std::fflush(stderr);
            },
            Qt::QueuedConnection);
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(298, 68);
    window.show();
    return app.exec();
}
