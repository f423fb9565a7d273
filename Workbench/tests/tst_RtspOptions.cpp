#include "RtspOptions.h"

#include <QTest>
#include <QUrl>

class tst_RtspOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asksForTheAddress_data();
    void asksForTheAddress();
    void headEndsWithAnEmptyLine_data();
    void headEndsWithAnEmptyLine();
    void judgesAnswers_data();
    void judgesAnswers();
};

void tst_RtspOptions::asksForTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("target");
    const auto row = [](const char *name, const char *address, const char *target) {
        QTest::newRow(name) << QString::fromUtf8(address) << QByteArray(target);
    };
    row("path", "rtsp://camera/live/1", "rtsp://camera/live/1");
    row("port", "rtsp://camera:8554/live", "rtsp://camera:8554/live");
    row("query", "rtsp://camera/live?ch=1&sub=0", "rtsp://camera/live?ch=1&sub=0");
    row("user", "rtsp://admin:secret@camera/live", "rtsp://camera/live");
    row("blank", "rtsp://camera/front door", "rtsp://camera/front%20door");
    row("line end", "rtsp://camera/a\r\nTEARDOWN", "rtsp://camera/a%0D%0ATEARDOWN");
    row("encoded line end", "rtsp://camera/a%0D%0Ab", "rtsp://camera/a%0D%0Ab");
}

void tst_RtspOptions::asksForTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, target);
    QCOMPARE(rtspOptionsRequest(QUrl(address), 7),
             "OPTIONS " + target + " RTSP/1.0\r\nCSeq: 7\r\n\r\n");
}

void tst_RtspOptions::headEndsWithAnEmptyLine_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("isComplete");
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("first line") << QByteArray("RTSP/1.0 200 OK\r\n") << false;
    QTest::newRow("cut in the end") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r") << false;
    QTest::newRow("complete") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n") << true;
    QTest::newRow("with a body") << QByteArray("RTSP/1.0 200 OK\r\n\r\nbody") << true;
    QTest::newRow("bare line ends") << QByteArray("RTSP/1.0 200 OK\nCSeq: 1\n\n") << true;
}

void tst_RtspOptions::headEndsWithAnEmptyLine()
{
    QFETCH(QByteArray, received);
    QTEST(isRtspHeadComplete(received), "isComplete");
}

void tst_RtspOptions::judgesAnswers_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("failure");
    const auto row = [](const char *name, const char *received, const char *failure) {
        QTest::newRow(name) << QByteArray(received) << QString::fromLatin1(failure);
    };
    const auto foreign = "the answer is no RTSP";
    const auto other = "the answer is that to another request";
    row("success", "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", "");
    row("other success", "RTSP/1.0 204 No Content\r\nCSeq: 1\r\n\r\n", "");
    row("newer version", "RTSP/2.0 200 OK\r\nCSeq: 1\r\n\r\n", "");
    row("without a phrase", "RTSP/1.0 200\r\nCSeq: 1\r\n\r\n", "");
    row("password wanted", "RTSP/1.0 401 Unauthorized\r\nCSeq: 1\r\n\r\n", "");
    row("bare line ends", "RTSP/1.0 200 OK\nCSeq: 1\n\n", "");
    row("small letters", "RTSP/1.0 200 OK\r\ncseq:1\r\n\r\n", "");
    row("without a sequence", "RTSP/1.0 200 OK\r\nPublic: OPTIONS\r\n\r\n", "");
    row("other sequence", "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n", other);
    row("malformed sequence", "RTSP/1.0 200 OK\r\nCSeq: one\r\n\r\n", other);
    row("not found", "RTSP/1.0 404 Not Found\r\nCSeq: 1\r\n\r\n", "RTSP status 404");
    row("moved", "RTSP/1.0 301 Moved\r\nCSeq: 1\r\n\r\n", "RTSP status 301");
    row("server's error", "RTSP/1.0 503 Busy\r\nCSeq: 1\r\n\r\n", "RTSP status 503");
    row("going on", "RTSP/1.0 100 Continue\r\nCSeq: 1\r\n\r\n", "RTSP status 100");
    row("web server", "HTTP/1.1 200 OK\r\n\r\n", foreign);
    row("no status", "RTSP/1.0\r\n\r\n", foreign);
    row("word for a status", "RTSP/1.0 abc OK\r\n\r\n", foreign);
    row("long status", "RTSP/1.0 2000 OK\r\n\r\n", foreign);
    row("nothing but a line end", "\r\n\r\n", foreign);
    row("garbage", "\x01\x02\x03\n\n", foreign);
}

void tst_RtspOptions::judgesAnswers()
{
    QFETCH(QByteArray, received);
    QTEST(rtspFailure(received, 1), "failure");
}

QTEST_GUILESS_MAIN(tst_RtspOptions)
#include "tst_RtspOptions.moc"
