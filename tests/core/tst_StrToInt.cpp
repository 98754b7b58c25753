/*
 * Runs one table of texts through both conversions: StrToInt, which throws EConvertError for
 * invalid text, and safeStrToInt, which gives 0 instead. Rows that don't convert therefore carry 0
 * as their value.
 */
#include "core/Exceptions.h"
#include "core/StrToInt.h"

#include <QTest>

class tst_StrToInt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");

        QTest::newRow("decimal") << "5" << true << 5;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("plus sign") << "+5" << true << 5;
        QTest::newRow("leading blanks") << "  42" << true << 42;
        QTest::newRow("dollar hexadecimal") << "$1F" << true << 31;
        QTest::newRow("0x hexadecimal") << "0x1" << true << 1;
        QTest::newRow("0X with capital digits") << "0XFF" << true << 255;
        // Hexadecimal may use all 32 bits, so $FFFFFFFF is read as the bit pattern of -1.
        // $100000000 needs a 33rd bit and fails, while decimal text must stay within the int
        // range.
        QTest::newRow("hexadecimal wraps to negative") << "$FFFFFFFF" << true << -1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // The literal is a long long because 2147483648 doesn't fit an int; the cast gives the
        // type the column needs.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("one past the largest") << "2147483648" << false << 0;
        QTest::newRow("one below the smallest") << "-2147483649" << false << 0;
        QTest::newRow("hexadecimal beyond 32 bits") << "$100000000" << false << 0;
        // Blanks are accepted only in front of the number.
        QTest::newRow("trailing blank") << "5 " << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("dollar alone") << "$" << false << 0;
        QTest::newRow("hexadecimal digit in a decimal number") << "1F" << false << 0;
    }

    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, value);

        QCOMPARE(safeStrToInt(text), value);
        if (converts) {
            QCOMPARE(StrToInt(text), value);
            return;
        }
        try {
            StrToInt(text);
            // QFAIL records the failure and leaves the function, so a missing exception can't pass
            // unnoticed.
            QFAIL("no conversion error");
        } catch (const EConvertError &error) {
            // The message quotes the text unchanged, blanks included: "5 " gives "'5 ' is not a
            // valid integer value".
            QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
};

QTEST_GUILESS_MAIN(tst_StrToInt)
#include "tst_StrToInt.moc"
