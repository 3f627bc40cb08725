#include <QtTest>
class TestConversions : public QObject { Q_OBJECT private slots: void placeholder() {} };
QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
