/*
 * Exercises translation from XML tables: choosing a language, laying its table over the English
 * one, and turning a key into text through references, placeholders, plurals and typography. It
 * also covers duration texts and capitalisation. Tests write their tables into a temporary content
 * folder and set the device language before they create the manager, then query it directly
 * without running frames. The scene and the device language are static state, which the fixture
 * resets around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/ProcessTempDir.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/CompositeFormat.h"
#include "services/DeviceLanguage.h"
#include "services/LocalizationManager.h"
#include "services/LocalizationTable.h"

using namespace Nivra;
using engine::TimeSpan;

namespace {

// The no-break space, named here because it looks like an ordinary blank in an expected text.
const std::string kNbsp = "\u00A0";

// Tables written per test into a content folder of its own.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = sorvelo_test::ProcessTempPath("loc-test");
        // The tests of one process share this path, so tables left by an interrupted test must go
        // before new ones are written.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/loc");
        engine::Application::ConfigureForTests(root, root);
        engine::SceneManager::ResetForTests();
        // Without an override the result would depend on the language of the machine running the
        // tests; TearDown lifts it again with nullopt.
        SetDeviceLanguageForTests(SupportedLanguage::English);
    }
    void TearDown() override {
        engine::SceneManager::ResetForTests();
        SetDeviceLanguageForTests(std::nullopt);
        std::filesystem::remove_all(root);
    }
    // Writes one language's table, replacing any earlier one. The entries go in unescaped, so a
    // test can produce broken XML on purpose. The temporary stream closes at the end of the
    // statement, so the file is complete before a manager reads it.
    void Table(const std::string& language, const std::string& entries) {
        std::ofstream(root + "/loc/loc_" + language + ".xml")
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?><resources>" << entries << "</resources>";
    }
    // Creates a new manager on each call. Loops that need several reset the scene manager first,
    // so that each row starts without the previous one.
    LocalizationManager& Manager() {
        engine::GameObject* object = engine::GameObject::Create("Localization");
        return *object->AddComponent<LocalizationManager>();
    }

    std::string root;
};

TEST_F(LocalizationTest, EnglishIsTheFallbackAndAMissingKeyIsShownAsItIs) {
    Table("english", R"(<string name="Hello">Hello</string><string name="Only">Only in English</string>)");
    // The key differs in case from the English "Hello", yet it replaces that entry instead of
    // standing beside it.
    Table("french", R"(<string name="hello">Bonjour</string>)");
    SetDeviceLanguageForTests(SupportedLanguage::French);
    LocalizationManager& loc = Manager();
    EXPECT_EQ(loc.CurrentLanguage, SupportedLanguage::French);
    EXPECT_EQ(loc.Localize("HELLO"), "Bonjour") << "keys are matched without regard to case";
    EXPECT_EQ(loc.Localize("Only"), "Only in English");
    EXPECT_EQ(loc.Localize("NoSuchKey"), "NoSuchKey") << "unchanged, not lower-cased";
}

TEST_F(LocalizationTest, LanguageChoice) {
    Table("english", R"(<string name="a">A</string>)");
    Table("german", R"(<string name="a">Ä</string>)");
    // debugLoc is the stored debug preference, and an empty one means that none is stored.
    // "Klingon" names no language, so the device's German stays. In the Korean row the language
    // and the text part ways: CurrentLanguage is Korean while the text comes from the English
    // table.
    struct Case {
        SupportedLanguage device;
        std::string debugLoc;
        SupportedLanguage expected;
        std::string text;
    } cases[] = {
        {SupportedLanguage::German, "", SupportedLanguage::German, "Ä"},
        {SupportedLanguage::Default, "", SupportedLanguage::English, "A"},  // unsupported device language
        {SupportedLanguage::English, "German", SupportedLanguage::German, "Ä"},  // the debug command wins
        {SupportedLanguage::German, "Default", SupportedLanguage::German, "Ä"},  // "Default" keeps the device's
        {SupportedLanguage::German, "Klingon", SupportedLanguage::German, "Ä"},
        {SupportedLanguage::Korean, "", SupportedLanguage::Korean, "A"},  // no table: English stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debugLoc + " over " + std::string(SupportedLanguageName(c.device)));
        engine::SceneManager::ResetForTests();
        SetDeviceLanguageForTests(c.device);
        // The previous row may have stored a language, so an empty value has to delete the key and
        // not merely skip the write.
        if (c.debugLoc.empty())
            engine::PlayerPrefs::DeleteKey(LocalizationManager::kDebugLanguagePref);
        else
            engine::PlayerPrefs::SetString(LocalizationManager::kDebugLanguagePref, c.debugLoc);
        LocalizationManager& loc = Manager();
        EXPECT_EQ(loc.CurrentLanguage, c.expected);
        EXPECT_EQ(loc.Localize("a"), c.text);
    }
    // The last row leaves the key deleted already; this keeps that true if a row with a debug
    // language is added at the end.
    engine::PlayerPrefs::DeleteKey(LocalizationManager::kDebugLanguagePref);
}

TEST_F(LocalizationTest, LocaleTexts) {
    // The encoding after the dot plays no part, and the region matters only for Chinese: TW and HK
    // select the traditional script, CN or no region the simplified one. Dutch is not supported
    // and gives Default, as do "C" and an empty text.
    const std::pair<const char*, SupportedLanguage> cases[] = {
        {"fr_FR.UTF-8", SupportedLanguage::French},     {"en_US", SupportedLanguage::English},
        {"pt_BR.utf8", SupportedLanguage::Portuguese},  {"zh", SupportedLanguage::ChineseSimplified},
        {"zh_CN.UTF-8", SupportedLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SupportedLanguage::ChineseTraditional},
        {"zh_HK", SupportedLanguage::ChineseTraditional}, {"C", SupportedLanguage::Default},
        {"C.UTF-8", SupportedLanguage::Default},        {"", SupportedLanguage::Default},
        {"nl_NL", SupportedLanguage::Default},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST_F(LocalizationTest, BrokenTablesKeepWhatWasReadBefore) {
    // An empty french means no French file. The rows separate two kinds of damage: a nameless
    // entry in well-formed XML keeps the entries before it, whereas XML that is not well-formed
    // contributes nothing. That is why the third row shows the key "a" although its first entry is
    // complete.
    struct Case {
        std::string english;
        std::string french;
        std::string key;
        std::string expected;
    } cases[] = {
        // An entry without a name stops the table; what came before stays.
        {R"(<string name="a">A</string><string>x</string><string name="b">B</string>)", "", "a", "A"},
        {R"(<string name="a">A</string><string>x</string><string name="b">B</string>)", "", "b", "b"},
        // English broken: French is not loaded either.
        {R"(<string name="a">A</string><string>)", R"(<string name="a">Fr</string>)", "a", "a"},
        // French not well-formed: English stays.
        {R"(<string name="a">A</string>)", R"(<string name="a">Fr</stri>)", "a", "A"},
        // A later entry replaces an earlier one; markup inside is dropped, entities decoded.
        {R"(<string name="a">1</string><string name="A">x <b>bold</b> &amp; &lt;</string>)", "", "a", "x bold & <"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english + " / " + c.french);
        engine::SceneManager::ResetForTests();
        // A French table from an earlier row would otherwise answer for a row that has none.
        std::filesystem::remove(root + "/loc/loc_french.xml");
        Table("english", c.english);
        if (!c.french.empty()) Table("french", c.french);
        SetDeviceLanguageForTests(SupportedLanguage::French);
        engine::LogCapture capture;
        LocalizationManager& loc = Manager();
        EXPECT_EQ(loc.Localize(c.key), c.expected);
    }
}

TEST_F(LocalizationTest, MissingTableIsLogged) {
    engine::LogCapture capture;
    LocalizationManager& loc = Manager();
    // No table was written, so the lookup falls through to the key itself.
    EXPECT_EQ(loc.Localize("Yes"), "Yes");
    EXPECT_TRUE(capture.Contains("Localization> missing table loc/loc_english.xml"));
}

TEST_F(LocalizationTest, References) {
    // A reference is a dollar sign and a key, with optional arguments in braces; the text of that
    // key, formatted with the arguments, takes its place. The entries cover where a key and its
    // arguments end, what happens to missing keys, and references inside referenced texts.
    Table("english", R"(
        <string name="game">Sorvelo</string>
        <string name="long">a much longer text</string>
        <string name="lvl">Level {0}</string>
        <string name="two">{0} and {1}</string>
        <string name="welcome">Welcome to $game!</string>
        <string name="pair">$long then $lvl{7} end</string>
        <string name="args">[$two{a, b;c}]</string>
        <string name="empty">[$two{,x}]</string>
        <string name="dropLast">[$lvl{3,}]</string>
        <string name="open">[$lvl{9</string>
        <string name="missing">[$nothing_here]</string>
        <string name="nested">($welcome)</string>
        <string name="dollar">costs 5$ or $ 5</string>
        <string name="loopA">a$loopB</string>
        <string name="loopB">b$loopA</string>
        <string name="badfmt">{0} {x}</string>
        <string name="usesBad">[$badfmt{1}]</string>
    )");
    LocalizationManager& loc = Manager();
    EXPECT_EQ(loc.Localize("welcome"), "Welcome to Sorvelo!");
    // The first replacement is longer than its reference, 18 characters for 5, so the second
    // reference has moved by the time it is replaced.
    EXPECT_EQ(loc.Localize("pair"), "a much longer text then Level 7 end");
    // The arguments are "a", " b" and "c". The blank before b is kept, which gives two blanks in
    // the result, and c is unused because the text has only two placeholders.
    EXPECT_EQ(loc.Localize("args"), "[a and  b]") << "blanks kept, ',' and ';' separate";
    EXPECT_EQ(loc.Localize("empty"), "[ and x]") << "an empty argument before a separator counts";
    EXPECT_EQ(loc.Localize("dropLast"), "[Level 3]");
    EXPECT_EQ(loc.Localize("open"), "[Level 9") << "no closing brace: arguments run to the end";
    // The underscore belongs to the key and the bracket ends it. A missing key is shown without
    // its dollar sign.
    EXPECT_EQ(loc.Localize("missing"), "[nothing_here]");
    EXPECT_EQ(loc.Localize("nested"), "(Welcome to Sorvelo!)");
    // A dollar sign with no key directly after it is ordinary text.
    EXPECT_EQ(loc.Localize("dollar"), "costs 5$ or $ 5");
    {
        engine::LogCapture capture;
        const std::string looped = loc.Localize("loopA");
        // Searching backwards from position 0 makes this a test for the beginning of the text.
        // Only the beginning is compared, so the test does not depend on the exact nesting limit.
        EXPECT_EQ(looped.rfind("ababab", 0), 0u) << looped;
        EXPECT_TRUE(capture.Contains("references nested deeper than"));
    }
    {
        engine::LogCapture capture;
        // {x} is no valid placeholder, so the whole referenced text gives way to its key, while
        // the brackets around the reference stay.
        EXPECT_EQ(loc.Localize("usesBad"), "[badfmt]");
        EXPECT_TRUE(capture.Contains("bad format in \"badfmt\""));
    }
}

TEST_F(LocalizationTest, ExpansionIsBounded) {
    // Each level doubles the text: 2^16 copies would be megabytes.
    std::string entries = R"(<string name="l16">xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx</string>)";
    // Builds l15 down to l0, each naming the next level twice: l15 is "$l16 $l16". Sixteen
    // doublings give 65536 copies of l16. No entry refers back to itself, so this tests the limit
    // on size and not a loop.
    for (int i = 15; i >= 0; --i)
        entries += "<string name=\"l" + std::to_string(i) + "\">$l" + std::to_string(i + 1) + " $l" +
                   std::to_string(i + 1) + "</string>";
    Table("english", entries);
    LocalizationManager& loc = Manager();
    engine::LogCapture capture;
    const std::string text = loc.Localize("l0");
    // The limit counts bytes, not letters.
    EXPECT_LE(text.size(), LocalizationManager::kMaxTextBytes);
    EXPECT_TRUE(capture.Contains("expands beyond"));
}

TEST_F(LocalizationTest, Typography) {
    // In a raw string \n is a backslash and an n, so the table holds those two characters and
    // Localize makes the line break. Likewise, XML decodes &amp;nbsp; to the text &nbsp;, which
    // then becomes a no-break space. The blank before ?, ! and : is replaced too, so a line cannot
    // break in front of the mark.
    Table("english", R"(
        <string name="q">Ready ?</string>
        <string name="all">One !\nTwo : three&amp;nbsp;four</string>
    )");
    LocalizationManager& loc = Manager();
    EXPECT_EQ(loc.Localize("q"), "Ready" + kNbsp + "?");
    EXPECT_EQ(loc.Localize("all"), "One" + kNbsp + "!\nTwo" + kNbsp + ": three" + kNbsp + "four");
    EXPECT_EQ(loc.Localize("not a key ?"), "not a key" + kNbsp + "?") << "fixes apply to unknown keys too";
}

TEST_F(LocalizationTest, FormatAndPlurals) {
    Table("english", R"(
        <string name="got">You got {0} {1}</string>
        <string name="coin">coin</string>
        <string name="key">key</string>
        <string name="key_plural">keys $notResolved ?</string>
        <string name="pad">[{0,5}|{0,-5}|{0:N0}]</string>
        <string name="braces">{{{0}}}</string>
        <string name="bad">{0</string>
    )");
    LocalizationManager& loc = Manager();
    EXPECT_EQ(loc.Format("got", {"3", "coin"}), "You got 3 coin") << "arguments are localised";
    // Width 5 pads "ab" with three blanks on the left, width -5 with three on the right. The
    // number format N0 leaves text unchanged.
    EXPECT_EQ(loc.Format("pad", {"ab"}), "[   ab|ab   |ab]");
    // Doubled braces stand for one literal brace, so {{{0}}} reads as an opening brace, the
    // argument and a closing brace.
    EXPECT_EQ(loc.Format("braces", {"x"}), "{x}");
    {
        engine::LogCapture capture;
        // A format that fails gives back the key, never a half-filled text.
        EXPECT_EQ(loc.Format("bad", {"x"}), "bad");
        EXPECT_EQ(loc.Format("got", {"1"}), "got") << "an index past the arguments";
        EXPECT_TRUE(capture.Contains("bad format in \"got\""));
    }
    // The plural begins at 2; one, zero and negative counts keep the singular.
    EXPECT_EQ(loc.Localize("coin", 1), "coin");
    EXPECT_EQ(loc.Localize("coin", 0), "coin");
    EXPECT_EQ(loc.Localize("coin", -4), "coin");
    // There is no "coin_plural" entry, so an s is appended to the singular.
    EXPECT_EQ(loc.Localize("coin", 2), "coins");
    // The reference is not expanded and the blank before the question mark stays ordinary, unlike
    // in a text from Localize without a count.
    EXPECT_EQ(loc.Localize("KEY", 2), "keys $notResolved ?") << "a plural entry is taken as stored";
}

TEST_F(LocalizationTest, CompositeFormatErrorsNeverThrow) {
    // "{1}" is well formed and fails only because a single argument is passed. In "{{0}" the first
    // two braces are a literal, which leaves the closing one without a partner.
    const char* bad[] = {"{", "}", "{0", "{a}", "{-1}", "{0,x}", "{0,99999}", "{1}", "{{0}", "{0{1}}"};
    for (const char* pattern : bad) EXPECT_FALSE(CompositeFormat(pattern, {"a"}).ok()) << pattern;
    EXPECT_EQ(CompositeFormat("{0}{0}", {std::nullopt}).text, "") << "a null argument formats as nothing";
    // The accented letter takes two bytes in UTF-8 but counts as one, so width 3 adds two blanks.
    // Blanks around the index and the width are allowed.
    EXPECT_EQ(CompositeFormat("{ 0 , 3 }", {"é"}).text, "  é") << "alignment counts letters";
}

TEST_F(LocalizationTest, Durations) {
    Table("english", R"(
        <string name="time_dh">{0} {1}</string><string name="time_hm">{0}:{1}</string>
        <string name="time_ms">{0} {1}</string>
        <string name="long_time_day">{0} day</string><string name="long_time_days">{0} days</string>
        <string name="long_time_hour">{0} hour</string><string name="long_time_hours">{0} hours</string>
        <string name="long_time_min">{0} min</string><string name="long_time_mins">{0} mins</string>
        <string name="long_time_sec">{0} sec</string><string name="long_time_secs">{0} secs</string>
        <string name="short_time_day">{0}d</string><string name="short_time_hour">{0}h</string>
        <string name="short_time_min">{0}m</string><string name="short_time_sec">{0}s</string>
    )");
    LocalizationManager& loc = Manager();
    // At most the two largest units appear: 23:59:59 gives hours and minutes and drops the seconds
    // without rounding up. Low precision keeps only the first unit. Zero and one take the singular
    // text. The colon in "3 hours:" comes from time_hm, whose second placeholder is empty when
    // there are no minutes.
    struct Case {
        TimeSpan span;
        bool shortTime, lowPrecision;
        std::string expected;
    } cases[] = {
        {TimeSpan(0), false, false, "0 sec"},
        {TimeSpan(1, 0, 0, 0), false, false, "1 day"},
        {TimeSpan(2, 5, 0, 0), false, false, "2 days 5 hours"},
        {TimeSpan(0, 1, 30, 0), false, false, "1 hour:30 mins"},
        {TimeSpan(0, 3, 0, 0), false, false, "3 hours:"},
        {TimeSpan(0, 0, 1, 30), false, true, "1 min"},
        {TimeSpan(0, 0, 1, 30), false, false, "1 min 30 secs"},
        {TimeSpan(0, 0, 0, 1), false, false, "1 sec"},
        {TimeSpan(0, 23, 59, 59), true, false, "23h:59m"},
        {TimeSpan(3, 0, 0, 0), true, false, "3d"},
    };
    for (const Case& c : cases) EXPECT_EQ(loc.LocalizeTime(c.span, c.shortTime, c.lowPrecision), c.expected);
}

TEST_F(LocalizationTest, AutoCaps) {
    // A letter is raised at the start and after a blank, an apostrophe or a hyphen. Other letters
    // are left alone, so "wORLD" becomes "WORLD", and the digit in "3rd" keeps the r small.
    // Accented and Cyrillic letters are raised as well.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"the quick brown fox", "The Quick Brown Fox"},
        {"l'eau jean-luc", "L'Eau Jean-Luc"},
        {"hello wORLD 3rd", "Hello WORLD 3rd"},
        {"été à noël", "Été À Noël"},
        {"привет мир", "Привет Мир"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LocalizationManager::AutoCaps(in), out) << in;
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    // The byte 0xff never occurs in valid UTF-8; it is copied through and does not begin a new
    // word, so b stays small.
    EXPECT_EQ(LocalizationManager::AutoCaps(std::string("a\xff" "b c")), std::string("A\xff" "b C"))
        << "bytes that are not text stay as they are";
}

}  // namespace
