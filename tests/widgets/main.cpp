#include <QApplication>

#include <gtest/gtest.h>

// The widget tests need one application object, on the platform CTest names (offscreen).
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
