#include "SiteFile.h"

#include "InputFailure.h"
#include "TextFile.h"

#include <QTest>

class tst_SiteFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryKey();
    void readsExporters();
    void readsCameraAddresses_data();
    void readsCameraAddresses();
    void leavesOutWhatIsOptional();
    void siteMayBeEmpty();
    void entryWithACountStandsForMany();
    void numbersAreThoseOfTheInnermostCount();
    void wrongFilesAreRefused_data();
    void wrongFilesAreRefused();
};

void tst_SiteFile::readsEveryKey()
{
    const TextFile file(R"({
        "name": "Harbour",
        "stations": [{
            "id": "a", "name": "Station A", "connected": false, "supportsMonitoring": false,
            "resources": {"cpu": 1, "memory": 2, "networks": [
                {"interface": "eth0", "percentage": 3.5, "bandwidth": 100},
                {"interface": "eth1", "percentage": 4}]},
            "volumes": [{"id": "v", "name": "Volume", "connected": false}],
            "recordingGroups": [{"id": "g", "name": "Group", "recordedDays": 5, "requiredDays": 6}],
            "cameras": [{"id": "c", "name": "Camera", "connected": false}],
            "stations": [{"id": "b", "name": "Station B", "cameras": [{"id": "c", "name": "D"}]}]
        }]})");
    Site site = readSiteFile(file.path());
    QCOMPARE(site.name, QStringLiteral("Harbour"));
    Station &a = *site.findStation(QStringLiteral("a"));
    QCOMPARE(a.name, QStringLiteral("Station A"));
    QCOMPARE(a.connected, false);
    QCOMPARE(a.supportsMonitoring, false);
    QCOMPARE(a.resources->cpuPercentage, 1);
    QCOMPARE(a.resources->memoryPercentage, 2);
    QCOMPARE(a.resources->networks.at(0).interfaceName, QStringLiteral("eth0"));
    QCOMPARE(a.resources->networks.at(0).percentage, 3.5);
    QCOMPARE(a.resources->networks.at(0).bandwidth, 100.0);
    QCOMPARE(a.resources->networks.at(1).bandwidth, 1000.0);
    QCOMPARE(a.volumes.at(0).id, QStringLiteral("v"));
    QCOMPARE(a.volumes.at(0).name, QStringLiteral("Volume"));
    QCOMPARE(a.volumes.at(0).connected, false);
    QCOMPARE(a.recordingGroups.at(0).id, QStringLiteral("g"));
    QCOMPARE(a.recordingGroups.at(0).name, QStringLiteral("Group"));
    QCOMPARE(a.recordingGroups.at(0).recordedDays, 5);
    QCOMPARE(a.recordingGroups.at(0).requiredDays, 6);
    QCOMPARE(site.findCamera(QStringLiteral("a/c"))->name, QStringLiteral("Camera"));
    QCOMPARE(site.findCamera(QStringLiteral("a/c"))->connected, false);
    QCOMPARE(site.findStation(QStringLiteral("a/b"))->name, QStringLiteral("Station B"));
    QCOMPARE(site.findCamera(QStringLiteral("a/b/c"))->name, QStringLiteral("D"));
}

void tst_SiteFile::readsExporters()
{
    const TextFile file(R"({"name": "S", "stations": [
        {"id": "a", "name": "A", "exporter": {"url": "http://station:9100/metrics"}},
        {"id": "b", "name": "B", "exporter": {"url": "https://[::1]/m", "networks": [
            {"interface": "eth0", "bandwidth": 2500}]}}]})");
    const Site site = readSiteFile(file.path());
    const Station &a = *site.findStation(QStringLiteral("a"));
    QCOMPARE(a.exporter->url, QUrl(QStringLiteral("http://station:9100/metrics")));
    QVERIFY(a.exporter->bandwidths.isEmpty());
    const Station &b = *site.findStation(QStringLiteral("b"));
    QCOMPARE(b.exporter->url, QUrl(QStringLiteral("https://[::1]/m")));
    QCOMPARE(b.exporter->bandwidths, (QHash<QString, double>{{QStringLiteral("eth0"), 2500.0}}));
}

void tst_SiteFile::readsCameraAddresses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("address");
    const auto row = [](const char *text, const char *address) {
        QTest::newRow(text) << QByteArray(text) << QString::fromLatin1(address);
    };
    row("rtsp://camera/live", "rtsp://camera/live");
    row("rtsp://camera", "rtsp://camera");
    row("rtsp://10.0.0.7:8554/live?ch=1", "rtsp://10.0.0.7:8554/live?ch=1");
    row("rtsp://[::1]/live", "rtsp://[::1]/live");
    row("camera:554", "tcp://camera:554");
    row("10.0.0.7:80", "tcp://10.0.0.7:80");
    row("[::1]:80", "tcp://[::1]:80");
}

void tst_SiteFile::readsCameraAddresses()
{
    QFETCH(QByteArray, text);
    const TextFile file(R"({"name": "S", "stations": [{"id": "a", "name": "A", "cameras": [
        {"id": "c", "name": "C", "address": ")"
                        + text + R"("}]}]})");
    const Site site = readSiteFile(file.path());
    QTEST(site.findCamera(QStringLiteral("a/c"))->address.toString(), "address");
}

void tst_SiteFile::leavesOutWhatIsOptional()
{
    const TextFile file(R"({"name": "S", "stations": [{"id": "a", "name": "A"}]})");
    Site site = readSiteFile(file.path());
    const Station &a = *site.findStation(QStringLiteral("a"));
    QCOMPARE(a.connected, true);
    QCOMPARE(a.supportsMonitoring, true);
    QVERIFY(!a.resources);
    QVERIFY(!a.exporter);
    QVERIFY(a.volumes.empty());
    QVERIFY(a.recordingGroups.empty());
    QVERIFY(a.cameras.empty());
    QVERIFY(a.stations.empty());
}

void tst_SiteFile::siteMayBeEmpty()
{
    const TextFile file(R"({"name": "S", "stations": []})");
    QCOMPARE(readSiteFile(file.path()).stationCount(), 0);
}

void tst_SiteFile::entryWithACountStandsForMany()
{
    const TextFile file(R"({"name": "S", "stations": [
        {"id": "a-#", "name": "Hall # of #", "count": 3, "connected": false},
        {"id": "b#", "name": "B#"}]})");
    Site site = readSiteFile(file.path());
    QCOMPARE(site.stationCount(), 4);
    for (int number = 1; number <= 3; ++number) {
        const Station *const station = site.findStation(QStringLiteral("a-%1").arg(number));
        QVERIFY(station);
        QCOMPARE(station->name, QStringLiteral("Hall %1 of %1").arg(number));
        QCOMPARE(station->connected, false);
    }
    QCOMPARE(site.findStation(QStringLiteral("b#"))->name, QStringLiteral("B#"));
}

void tst_SiteFile::numbersAreThoseOfTheInnermostCount()
{
    const TextFile file(R"({"name": "S", "stations": [{"id": "a#", "name": "A #", "count": 2,
        "stations": [{"id": "b#", "name": "B #"}],
        "cameras": [{"id": "c#", "name": "C #", "count": 3}]}]})");
    Site site = readSiteFile(file.path());
    QCOMPARE(site.cameraCount(), 6);
    QCOMPARE(site.findCamera(QStringLiteral("a2/c3"))->name, QStringLiteral("C 3"));
    QCOMPARE(site.findStation(QStringLiteral("a2/b#"))->name, QStringLiteral("B #"));
}

void tst_SiteFile::wrongFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("stations");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const char *stations, const char *message) {
        QTest::newRow(name) << QByteArray(stations)
                            << QStringLiteral("FILE: ") + QString::fromLatin1(message);
    };
    row("no list", R"(3)", "stations: expected a list of objects, found the number 3");
    row("id missing", R"([{"name": "A"}])", "stations[0].id: expected a text, found nothing");
    row("name missing", R"([{"id": "a"}])", "stations[0].name: expected a text, found nothing");
    row("id with slash", R"([{"id": "a/b", "name": "A"}])",
        R"(stations[0].id: expected an id without "/", found "a/b")");
    row("id of this machine", R"([{"id": "this-machine", "name": "A"}])",
        R"(stations[0].id: expected an id other than that of this machine, found "this-machine")");
    row("station twice", R"([{"id": "a", "name": "A"}, {"id": "a", "name": "B"}])",
        R"(stations[1].id: expected an id that is used once, found "a" as at stations[0].id)");
    row("count without a place for the number", R"([{"id": "a", "name": "#", "count": 2}])",
        R"(stations[0].id: expected an id with "#" for the number, found "a")");
    row("count of none", R"([{"id": "a#", "name": "A", "count": 0}])",
        "stations[0].count: expected a whole number from 1 to 10000, found the number 0");
    row("one of many twice",
        R"([{"id": "a2", "name": "A"}, {"id": "a#", "name": "A", "count": 3}])",
        R"(stations[1].id: expected an id that is used once, found "a2" as at stations[0].id)");
    row("too large a site",
        R"([{"id": "a#", "name": "A", "count": 10000,
             "cameras": [{"id": "c#", "name": "C", "count": 10000}]}])",
        "stations[0].cameras[0].id: expected 100000 stations and cameras at most, found one more");
    row("camera twice",
        R"([{"id": "a", "name": "A", "cameras": [{"id": "c", "name": "C"},
                                                 {"id": "c", "name": "D"}]}])",
        "stations[0].cameras[1].id: expected an id that is used once, "
        "found \"a/c\" as at stations[0].cameras[0].id");
    row("camera like a sub-station",
        R"([{"id": "a", "name": "A", "cameras": [{"id": "c", "name": "C"}],
                                     "stations": [{"id": "c", "name": "C"}]}])",
        "stations[0].stations[0].id: expected an id that is used once, "
        "found \"a/c\" as at stations[0].cameras[0].id");
    row("volume twice",
        R"([{"id": "a", "name": "A", "volumes": [{"id": "v", "name": "V"},
                                                 {"id": "v", "name": "W"}]}])",
        "stations[0].volumes[1].id: expected an id that is used once, "
        "found \"v\" as at stations[0].volumes[0].id");
    row("group twice",
        R"([{"id": "a", "name": "A", "recordingGroups": [
            {"id": "g", "name": "G", "recordedDays": 1, "requiredDays": 1},
            {"id": "g", "name": "H", "recordedDays": 1, "requiredDays": 1}]}])",
        "stations[0].recordingGroups[1].id: expected an id that is used once, "
        "found \"g\" as at stations[0].recordingGroups[0].id");
    row("group without days", R"([{"id": "a", "name": "A", "recordingGroups": [
            {"id": "g", "name": "G", "requiredDays": 1}]}])",
        "stations[0].recordingGroups[0].recordedDays: expected a whole number from 0 to 36500, "
        "found nothing");
    row("percentage too great",
        R"([{"id": "a", "name": "A", "resources": {"cpu": 101, "memory": 2}}])",
        "stations[0].resources.cpu: expected a whole number from 0 to 100, found the number 101");
    row("unknown key of a station", R"([{"id": "a", "name": "A", "supportMonitoring": true}])",
        "stations[0].supportMonitoring: expected one of the keys cameras, connected, count, "
        "exporter, id, "
        "name, recordingGroups, resources, stations, supportsMonitoring, volumes, "
        "found an unknown key");
    const auto exporter = [row](const char *name, const char *value, const char *message) {
        const QByteArray stations =
            QByteArray(R"([{"id": "a", "name": "A", "exporter": )") + value + "}]";
        row(name, stations.constData(), message);
    };
    exporter("exporter is no object", "3",
             "stations[0].exporter: expected an object, found the number 3");
    exporter("exporter without an address", "{}",
             "stations[0].exporter.url: expected a text, found nothing");
    for (const char *const url :
         {"station:9100", "ftp://station/metrics", "http://", "http:///metrics",
          "http://station:0/metrics", "http://station:99999/metrics", "http://a b/metrics",
          "http://user@station/metrics", "http://station/metrics#top"})
        exporter(url, ("{\"url\": \"" + QByteArray(url) + "\"}").constData(),
                 ("stations[0].exporter.url: expected an address like "
                  "http://station:9100/metrics without a user, found \""
                  + QByteArray(url) + '"')
                     .constData());
    exporter("bandwidth of nothing",
             R"({"url": "http://b", "networks": [{"interface": "e", "bandwidth": 0}]})",
             "stations[0].exporter.networks[0].bandwidth: expected a number from 0.001 to 1000000, "
             "found the number 0");
    exporter("network without a name", R"({"url": "http://b", "networks": [{"bandwidth": 1}]})",
             "stations[0].exporter.networks[0].interface: expected a text, found nothing");
    exporter("unknown key of an exporter's network",
             R"({"url": "http://b", "networks": [{"interface": "e", "bandwidth": 1, "speed": 2}]})",
             "stations[0].exporter.networks[0].speed: expected one of the keys bandwidth, "
             "interface, found an unknown key");
    exporter("unknown key of an exporter", R"({"url": "http://b", "interval": 2})",
             "stations[0].exporter.interval: expected one of the keys networks, url, "
             "found an unknown key");
    row("exporter and simulated load",
        R"([{"id": "a", "name": "A", "resources": {"cpu": 1, "memory": 2},
                                     "exporter": {"url": "http://b"}}])",
        "stations[0].exporter: expected a station without \"resources\", found both");
    for (const char *const address :
         {"camera", "camera:0", "camera:99999", "camera:554/live", "camera:port", ":554",
          "http://camera/live", "rtsp:///live", "rtsp://", "rtsp://camera:0/live",
          "rtsp://user:word@camera/live", "user@camera:554", "rtsp://camera/front door"})
        row(address,
            (R"([{"id": "a", "name": "A", "cameras": [{"id": "c", "name": "C", "address": ")"
             + QByteArray(address) + "\"}]}]")
                .constData(),
            ("stations[0].cameras[0].address: expected an address like rtsp://camera/path or "
             "camera:554 without a user, found \""
             + QByteArray(address) + '"')
                .constData());
    row("unknown key of a camera",
        R"([{"id": "a", "name": "A", "cameras": [{"id": "c", "name": "C", "url": "x"}]}])",
        "stations[0].cameras[0].url: expected one of the keys address, connected, count, id, name, "
        "found an unknown key");
    row("unknown key of a volume",
        R"([{"id": "a", "name": "A", "volumes": [{"id": "c", "name": "C", "size": 3}]}])",
        "stations[0].volumes[0].size: expected one of the keys connected, id, name, "
        "found an unknown key");
    row("unknown key of resources",
        R"([{"id": "a", "name": "A", "resources": {"cpu": 1, "memory": 2, "disk": 3}}])",
        "stations[0].resources.disk: expected one of the keys cpu, memory, networks, "
        "found an unknown key");
    row("unknown key of a network",
        R"([{"id": "a", "name": "A", "resources": {"cpu": 1, "memory": 2, "networks": [
            {"interface": "e", "percentage": 1, "speed": 2}]}}])",
        "stations[0].resources.networks[0].speed: expected one of the keys bandwidth, interface, "
        "percentage, found an unknown key");
}

void tst_SiteFile::wrongFilesAreRefused()
{
    QFETCH(QByteArray, stations);
    const TextFile file(R"({"name": "S", "stations": )" + stations + "}");
    QTEST(inputFailure(file.path(), [&file] { readSiteFile(file.path()); }), "message");
}

QTEST_GUILESS_MAIN(tst_SiteFile)
#include "tst_SiteFile.moc"
