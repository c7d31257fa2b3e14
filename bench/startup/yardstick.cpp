// The yardstick of the start-up comparison: the smallest Qt 6 Widgets program, one label shown,
// so its time to the first window is the floor that Qt sets.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label("Compacting Ratio");
    label.show();
    return application.exec();
}
