// The cross-promotion list against a server on 127.0.0.1: lists, versions
// and fallback languages, pictures cached and refreshed, the cache file, and
// hostile answers that must neither crash nor write outside the cache folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/reachability.h"
#include "engine/storage/utf16.h"
#include "tests/shell/crosspromo/crosspromo_fixture.h"

namespace {

using crosspromotest::CrossPromoFixture;
using testnet::LocalHttpServer;
using Strings = std::vector<std::string>;

// Plays whole runs of the cross-promotion against the local server and compares the list in
// memory, the wall, the requests received and the files in the cache folder. A test sets the
// answers, Init reads the cache and starts loading, and Settle steps frames until the loading has
// ended. Later starts go through Restart, which keeps files and routes. ServeFirstList and
// FirstCache describe the same list, once as served and once as stored, so they must change
// together.
class CrossPromoServer : public CrossPromoFixture {
protected:
    // The list of the first edge case: version 5, banners b1 (7) and b2 (3).
    void ServeFirstList(const std::string& _language = "de-de") {
        // The first banner line ends in "\r\n" and the second in "\n"; FirstCache shows that both
        // are stored with "\n".
        routes.Text(ListPath(_language), "5\nlinkA|" + PictureUrl("b1.png?7") + "\r\nlinkB|" + PictureUrl("b2.jpg?3") + "\n");
        routes.Picture("/pictures/b1.png?7");
        routes.Picture("/pictures/b2.jpg?3");
    }
    std::string FirstCache() const {
        // The served header is only "5"; the stored one gains the language from the options. Each
        // line gains the name and version read from its address, so "b1.png?7" is followed by
        // "|b1.jpg|7".
        return "5|de-de\nlinkA|" + PictureUrl("b1.png?7") + "|b1.jpg|7\nlinkB|" + PictureUrl("b2.jpg?3") + "|b2.jpg|3\n";
    }
};

TEST_F(CrossPromoServer, FirstListIsTakenAndItsPicturesCached) {
    ASSERT_TRUE(server.IsRunning());
    ServeFirstList();
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Names(), (Strings{"b1.jpg", "b2.jpg"}));
    EXPECT_EQ(CrossPromo::dataVersion.get(), 5);
    EXPECT_TRUE(CrossPromo::banners.get()[0].isNew);
    EXPECT_TRUE(CrossPromo::banners.get()[1].isNew);
    EXPECT_EQ(wall->textNewCounter->text, "2");
    EXPECT_TRUE(wall->objNewCounter->ActiveSelf());
    // The exact sequence matters: the list comes first, then the pictures in list order, and no
    // fallback language is asked once a list has been taken.
    EXPECT_EQ(Targets(), (Strings{ListPath("de-de"), "/pictures/b1.png?7", "/pictures/b2.jpg?3"}));
    // A picture is stored as version, underscore, name: b1.jpg in version 7 becomes "7_b1.jpg".
    // Comparing the complete folder also catches leftover files.
    EXPECT_EQ(folder.AllFiles(), (Strings{"savegame/3_b2.jpg", "savegame/7_b1.jpg", "savegame/crosspromo.sav"}));
    const auto picture = engine::Files::ReadAllBytes(folder.Cache() + "7_b1.jpg");
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(engine::DecodeImage(*picture).has_value());
    EXPECT_EQ(picture->at(1), 'P');   // stored as PNG whatever the name says

    const auto cache = engine::Files::ReadAllBytes(folder.Cache() + "crosspromo.sav");
    ASSERT_TRUE(cache.has_value());
    ASSERT_GE(cache->size(), 2u);
    // 0xFF 0xFE is the byte order mark of little-endian UTF-16, the form the cache file is written
    // in.
    EXPECT_EQ((*cache)[0], 0xFF);
    EXPECT_EQ((*cache)[1], 0xFE);
    EXPECT_EQ(engine::Utf16LeToUtf8(*cache), FirstCache());
    // the pictures arrived after the list: the wall shows them in list order
    EXPECT_EQ(WallNames(), (Strings{"b1.jpg", "b2.jpg"}));
    EXPECT_TRUE(engine::Log::Contains("CrossPromo: LoadServerList"));
    EXPECT_TRUE(engine::Log::Contains("CrossPromo: DownloadBanner"));
}

TEST_F(CrossPromoServer, NextStartReadsTheCacheAndAsksTheFallbacks) {
    ServeFirstList();
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    ASSERT_TRUE(Settle());
    // The server keeps its record across Restart, so the requests of the first run are counted
    // here and skipped in the comparison further down.
    const size_t before = server.Received().size();

    Restart();
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    // at once, before any frame: from the cache, shown, not new
    EXPECT_EQ(Names(), (Strings{"b1.jpg", "b2.jpg"}));
    EXPECT_FALSE(CrossPromo::banners.get()[0].isNew);
    EXPECT_EQ(WallNames(), (Strings{"b1.jpg", "b2.jpg"}));
    EXPECT_FALSE(wall->objNewCounter->ActiveSelf());
    ASSERT_TRUE(Settle());

    // version 5 again is not newer, so "de" and "en" are asked, and no picture
    const Strings targets = Targets();
    EXPECT_EQ(Strings(targets.begin() + static_cast<long>(before), targets.end()),
              (Strings{ListPath("de-de"), ListPath("de"), ListPath("en")}));
    EXPECT_TRUE(engine::Log::Contains("CrossPromo: GetFallbackLanguage(de-de): de"));
    // Nothing follows the colon: "en" has no fallback, and this ends the chain.
    EXPECT_TRUE(engine::Log::Contains("CrossPromo: GetFallbackLanguage(en): "));
    // No list was taken in this run, so the cache must still hold the text of the first one.
    EXPECT_EQ(engine::Utf16LeToUtf8(*engine::Files::ReadAllBytes(folder.Cache() + "crosspromo.sav")), FirstCache());
}

TEST_F(CrossPromoServer, NewerListReplacesAndDropsBanners) {
    ServeFirstList();
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    ASSERT_TRUE(Settle());

    // Restarting first makes the new list compete with the cached version 5; 6 is higher, so it is
    // taken.
    Restart();
    routes.Text(ListPath("de-de"), "6\nlinkA2|" + PictureUrl("b1.png?8") + "\n");
    routes.Picture("/pictures/b1.png?8");
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    ASSERT_TRUE(Settle());

    // b2 is not in the new list and disappears from the list, the wall and the disk.
    EXPECT_EQ(Names(), (Strings{"b1.jpg"}));
    EXPECT_EQ(CrossPromo::banners.get()[0].version, 8);
    EXPECT_EQ(CrossPromo::banners.get()[0].link, "linkA2");
    // The banner is recognised by its name, so going from version 7 to 8 under a new link does not
    // make it new again.
    EXPECT_FALSE(CrossPromo::banners.get()[0].isNew);
    EXPECT_FALSE(wall->objNewCounter->ActiveSelf());
    // The picture of version 7 is removed once b1 is at version 8; otherwise old versions would
    // pile up in the cache folder.
    EXPECT_EQ(folder.AllFiles(), (Strings{"savegame/8_b1.jpg", "savegame/crosspromo.sav"}));
    EXPECT_EQ(WallNames(), (Strings{"b1.jpg"}));
}

TEST_F(CrossPromoServer, FallbackLanguagesUntilOneIsTaken) {
    // "de-de" has no route and gets a 404, "de" gets this web page, and only "en" has a usable
    // list.
    routes.Text(ListPath("de"), "<html><body>Error</body></html>\n");
    ServeFirstList("en");
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Names(), (Strings{"b1.jpg", "b2.jpg"}));
    const Strings targets = Targets();
    ASSERT_GE(targets.size(), 3u);
    // Only the first three requests are compared because the pictures of the "en" list are
    // requested after them.
    EXPECT_EQ(Strings(targets.begin(), targets.begin() + 3), (Strings{ListPath("de-de"), ListPath("de"), ListPath("en")}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "CrossPromo: server data empty"));
}

TEST_F(CrossPromoServer, RefreshTakesANewerListAndItsPictures) {
    ServeFirstList();
    CrossPromo::Options options = MakeOptions();
    // Short enough for the next check of the list to come while the test steps frames.
    options.refreshInterval = 1.0f;
    ASSERT_TRUE(CrossPromo::Init(options));
    ASSERT_TRUE(Settle());

    routes.Text(ListPath("de-de"), "9\nlinkC|" + PictureUrl("c.png?1") + "\nlinkA|" + PictureUrl("b1.png?7") + "\n");
    routes.Picture("/pictures/c.png?1");
    // The state is already upToDate from the first load, so Settle alone could return before the
    // refresh has begun. Waiting for version 9 makes sure the new list has been taken.
    ASSERT_TRUE(testnet::StepFramesUntil([] { return CrossPromo::dataVersion.get() == 9; }));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(Names(), (Strings{"c.jpg", "b1.jpg"}));
    // b1 keeps its version 7 and its file, c is added, and the picture of b2 goes because the new
    // list no longer names it.
    EXPECT_EQ(folder.AllFiles(), (Strings{"savegame/1_c.jpg", "savegame/7_b1.jpg", "savegame/crosspromo.sav"}));
    EXPECT_TRUE(CrossPromo::banners.get()[0].isNew);
    // b1 was new after the first load but is known by the time of the refresh, so the counter
    // shows 1 for c alone.
    EXPECT_FALSE(CrossPromo::banners.get()[1].isNew);
    EXPECT_EQ(wall->textNewCounter->text, "1");
    // the wall follows the list: c first, then b1 (sibling 0 is the template)
    EXPECT_EQ(wall->bannerGroup->GetTransform().GetChild(1)->GetObject().Name(), "c.jpg");
    EXPECT_EQ(wall->bannerGroup->GetTransform().GetChild(2)->GetObject().Name(), "b1.jpg");
}

TEST_F(CrossPromoServer, OfflineWaitsWithoutAsking) {
    ServeFirstList();
    // Must come before Init, or the first request could already be out.
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    // 300 frames of 1/60 make five seconds of game time.
    for (int i = 0; i < 300; ++i) engine::StepFrame(1.0f / 60);
    EXPECT_TRUE(server.Received().empty());
    // Being offline is no failure: the load stays pending, and it goes on by itself below without
    // a second Init.
    EXPECT_EQ(CrossPromo::state.get(), CrossPromo::LoadingState::loadingServerList);

    engine::Network::SetInternetReachability(engine::Reachability::ViaCarrier);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Names(), (Strings{"b1.jpg", "b2.jpg"}));
}

TEST_F(CrossPromoServer, HostileAnswersWriteNothingOutsideTheCache) {
    struct Case {
        const char* name;
        LocalHttpServer::Response answer;
        // The state a case comes to rest in. A garbage header leaves it at loadingServerList, so
        // Settle, which waits for upToDate, cannot serve here.
        CrossPromo::LoadingState settled;
        Strings files;
        Strings banners;
    };
    const auto text = [](std::string _body, int _status = 200) {
        LocalHttpServer::Response response;
        response.status = _status;
        response.reason = _status == 200 ? "OK" : "Not Found";
        response.body = std::move(_body);
        return response;
    };
    LocalHttpServer::Response slow;
    // This answer never completes, so only the list timeout ends the request.
    slow.hang = true;
    // A valid header followed by one line of 1,048,576 characters without a single bar.
    const std::string huge = "7|en\n" + std::string(size_t{1} << 20, 'x');
    // Seven banner lines under version 8. Six have names with a path, dots only or a leading dot;
    // the last has a plain name but a file address.
    const std::string names = "8\nl|http://127.0.0.1:1/a/..?1\nl|u|../../escape.png|1\nl|u|sub/inner.png|2\n"
                              "l|u|/abs.png|3\nl|u|..|4\nl|u|.hidden|5\nl|file:///etc/hostname|local.png|6\n";
    const Case cases[] = {
        {"garbage header", text("\x01\x02garbage|||\n\xff\xfe|x\n"), CrossPromo::LoadingState::loadingServerList,
         {}, {}},
        {"html", text("<html><head></head><body>maintenance</body></html>\n"), CrossPromo::LoadingState::upToDate, {}, {}},
        {"huge body", text(huge), CrossPromo::LoadingState::upToDate, {}, {}},
        {"slow answer", slow, CrossPromo::LoadingState::upToDate, {}, {}},
        {"not found", text("missing", 404), CrossPromo::LoadingState::upToDate, {}, {}},
        // only the plain name stays, and its picture is not fetched from a file address
        {"hostile names and addresses", text(names), CrossPromo::LoadingState::upToDate, {"savegame/crosspromo.sav"},
         {"local.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Each case starts without a cache, so no version stored by an earlier case can influence
        // whether a list is taken.
        std::filesystem::remove_all(folder.Cache());
        std::filesystem::create_directories(folder.Cache());
        // Has to follow Restart, which builds a new promo with a timeout of 2. The hanging answer
        // is met once for each of the three languages, so the shorter timeout counts three times.
        promo->listTimeout = 1;
        // The same answer for the whole fallback chain, so no language can rescue the case with a
        // good list.
        for (const char* language : {"de-de", "de", "en"}) routes.Set(ListPath(language), c.answer);
        ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
        ASSERT_TRUE(testnet::StepFramesUntil([&] {
            // loadingServerList is also the state during a load, so for the garbage header the
            // state alone would match too early. No running routine and no open request prove that
            // the load is over.
            return CrossPromo::state.get() == c.settled && engine::WebRequest::InFlightCount() == 0 &&
                   promo->RunningRoutineCount() == 0;
        }, std::chrono::seconds(15)));
        EXPECT_EQ(folder.AllFiles(), c.files);
        EXPECT_EQ(Names(), c.banners);
        EXPECT_TRUE(WallNames().empty());
    }
    // Both warnings belong to the last case of the table, so they are looked for once the loop is
    // done.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "banner name is not a plain file name: l|u|../../escape.png|1"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "CrossPromo: banner picture address is not http or https: file:///etc/hostname"));
}

TEST_F(CrossPromoServer, PictureThatNeverArrivesIsSkippedAfterTenTries) {
    // The broken picture stands first, so the test also shows that giving up on it does not hold
    // back the one behind it.
    routes.Text(ListPath("de-de"), "3\nlinkA|" + PictureUrl("broken.png?1") + "\nlinkB|" + PictureUrl("fine.png?1") + "\n");
    // The request itself is answered, but the body cannot be decoded as a picture, and that counts
    // as a failed try.
    routes.Text("/pictures/broken.png?1", "this is no picture");
    routes.Picture("/pictures/fine.png?1");
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    ASSERT_TRUE(Settle());

    const Strings targets = Targets();
    // Exactly ten: fewer would mean giving up early, more would mean asking without end.
    EXPECT_EQ(std::count(targets.begin(), targets.end(), "/pictures/broken.png?1"), 10);
    EXPECT_EQ(Names(), (Strings{"broken.jpg", "fine.jpg"}));   // still listed
    EXPECT_EQ(WallNames(), (Strings{"fine.jpg"}));             // not on the wall
    EXPECT_EQ(folder.AllFiles(), (Strings{"savegame/1_fine.jpg", "savegame/crosspromo.sav"}));
}

TEST_F(CrossPromoServer, DamagedCacheIsDeletedAndTheListStillLoads) {
    // "not a version" is no number, the kind of header the list reader answers with an exception.
    // Init must still return true.
    ASSERT_TRUE(engine::Files::WriteUtf16Text(folder.Cache() + "crosspromo.sav", "not a version|en\nl|u|a.jpg|1\n"));
    ServeFirstList();
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    // Checked before any frame is stepped, because the cache is read and deleted inside Init
    // itself.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "cache deleted"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Names(), (Strings{"b1.jpg", "b2.jpg"}));
    // The file is written anew from the server's list, with nothing of the damaged text left.
    EXPECT_EQ(engine::Utf16LeToUtf8(*engine::Files::ReadAllBytes(folder.Cache() + "crosspromo.sav")), FirstCache());
}

TEST_F(CrossPromoServer, CacheWithoutLanguageIsReadWithAWarning) {
    // The header "4" has no bar and so no language. The banner is still taken from the cache
    // during Init, as the checks run before any frame.
    ASSERT_TRUE(engine::Files::WriteUtf16Text(folder.Cache() + "crosspromo.sav", "4\nlinkA|u|b1.jpg|7\n"));
    ASSERT_TRUE(CrossPromo::Init(MakeOptions()));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "CrossPromo: language missing in savefile!"));
    EXPECT_EQ(Names(), (Strings{"b1.jpg"}));
    EXPECT_TRUE(WallNames().empty());   // its picture file is missing
}

} // namespace
