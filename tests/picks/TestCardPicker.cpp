#include "picks/CardPicker.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(CardStripKind)

namespace {

CardStripPress Card(int card, const QString &text)
{
    CardStripPress p;
    p.kind = CardStripPress::Kind::Card;
    p.card = qint16(card);
    p.text = text;
    return p;
}

CardStripPress Close()
{
    CardStripPress p;
    p.kind = CardStripPress::Kind::CloseBox;
    return p;
}

} // namespace

char *toString(const CardStripPress &p)
{
    switch (p.kind) {
    case CardStripPress::Kind::Nothing:
        return qstrdup("nothing");
    case CardStripPress::Kind::CloseBox:
        return qstrdup("the close box");
    case CardStripPress::Kind::Card:
        break;
    }
    return QTest::toString(QString("card %1 (%2)").arg(p.card).arg(p.text));
}

class TestCardPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressesOnTheStrips_data()
    {
        QTest::addColumn<CardStripKind>("strip");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<CardStripPress>("press");
        const CardStripKind log = CardStripKind::Log;
        const CardStripKind hi = CardStripKind::HiLite;
        QTest::newRow("log: 6d in the diamonds column") << log << 50 << 100 << Card(32, "6d");
        QTest::newRow("log: top-left is Ah") << log << 11 << 36 << Card(1, "Ah");
        QTest::newRow("log: bottom-right is Ks") << log << 73 << 191 << Card(52, "Ks");
        QTest::newRow("log: last hearts column") << log << 26 << 47 << Card(1, "Ah");
        QTest::newRow("log: first clubs column, row 2") << log << 27 << 48 << Card(15, "2c");
        QTest::newRow("log: 10 of spades") << log << 60 << 36 + 9 * 12 << Card(49, "10s");
        QTest::newRow("log: close box corner") << log << 70 << 3 << Close();
        QTest::newRow("log: close box far corner") << log << 81 << 14 << Close();
        QTest::newRow("log: between close box and cards") << log << 75 << 25 << CardStripPress{};
        QTest::newRow("log: right of the cards") << log << 74 << 100 << CardStripPress{};
        QTest::newRow("log: below the cards") << log << 40 << 192 << CardStripPress{};
        QTest::newRow("log: left margin") << log << 10 << 100 << CardStripPress{};
        QTest::newRow("hi-lite: top-left is Ah") << hi << 28 << 22 << Card(1, "Ah");
        QTest::newRow("hi-lite: bottom-right is Ks") << hi << 234 << 76 << Card(52, "Ks");
        QTest::newRow("hi-lite: Qs") << hi << 28 + 11 * 16 + 3 << 70 << Card(51, "Qs");
        QTest::newRow("hi-lite: clubs row starts at 36") << hi << 44 << 36 << Card(15, "2c");
        QTest::newRow("hi-lite: diamonds row ends at 63") << hi << 29 << 63 << Card(27, "Ad");
        QTest::newRow("hi-lite: close box") << hi << 235 << 10 << Close();
        QTest::newRow("hi-lite: above the cards") << hi << 100 << 21 << CardStripPress{};
        QTest::newRow("hi-lite: between close box and cards") << hi << 232 << 18 << CardStripPress{};
        QTest::newRow("hi-lite: suit margin") << hi << 27 << 50 << CardStripPress{};
    }
    void pressesOnTheStrips()
    {
        QFETCH(CardStripKind, strip);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(CardStripPress, press);
        QCOMPARE(PressOnCardStrip(strip, x, y), press);
    }

    void everyCardLiesWhereItsPressesChooseIt_data()
    {
        QTest::addColumn<CardStripKind>("strip");
        QTest::newRow("log") << CardStripKind::Log;
        QTest::newRow("hi-lite") << CardStripKind::HiLite;
    }
    void everyCardLiesWhereItsPressesChooseIt()
    {
        QFETCH(CardStripKind, strip);
        const QRect area = CardStripCardArea(strip);
        int covered = 0;
        for (int card = 1; card <= 52; ++card) {
            const QRect r = CardStripCardRect(strip, card);
            QVERIFY(!r.isEmpty());
            QVERIFY(area.contains(r));
            covered += r.width() * r.height();
            for (const QPoint &p : {r.topLeft(), r.bottomRight(), r.center()})
                QCOMPARE(PressOnCardStrip(strip, p.x(), p.y()).card, qint16(card));
        }
        // the cards tile the card area without gaps
        QCOMPARE(covered, area.width() * area.height());
        QVERIFY(CardStripCardRect(strip, 0).isEmpty());
        QVERIFY(CardStripCardRect(strip, 53).isEmpty());
    }

    void stripSizes()
    {
        QCOMPARE(CardStripSize(CardStripKind::Log), QSize(86, 202));
        QCOMPARE(CardStripSize(CardStripKind::HiLite), QSize(246, 88));
    }
};

QTEST_GUILESS_MAIN(TestCardPicker)
#include "TestCardPicker.moc"
