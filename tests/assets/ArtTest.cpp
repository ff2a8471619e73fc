/*
 * Judges the game's pictures and sounds by measurement. Pictures are decoded to RGBA and thinned
 * to a coarse sample, and the mean difference of two samples tells whether they look alike or how
 * far a glow moves between frames. Sounds are decoded to one list of numbers per channel, whose
 * peaks and bends are compared. Both loaders throw on a file they cannot read, which fails the
 * test that asked for it.
 */
#include "core/Define.h"
#include "core/Sprites.h"
#include "core/SqliteService.h"
#include "support/RulesTest.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// One channel as it shows on black, so that the colour of a transparent pixel does not count.
    int Shown(int x, int y, int channel) const { return At(x, y, channel) * Alpha(x, y) / 255; }
    int Alpha(int x, int y) const { return At(x, y, 3); }
    // Rows are packed without padding, four bytes to a pixel: in a picture 360 wide, the pixel at
    // x 2, y 1 starts at byte (360 + 2) * 4 = 1448.
    int At(int x, int y, int channel) const { return rgba[(y * width + x) * 4 + channel]; }
};

Picture LoadPicture(const std::string& path) {
    png_image image{};
    // libpng refuses the image unless the version is set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, Machine::AssetPath(path + ".png").c_str())) {
        // Set between the two reads: the first fills in the size, and the format then decides both
        // the buffer size below and what the second converts the file to.
        image.format = PNG_FORMAT_RGBA;
        Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                        std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
        if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
            return picture;
    }
    // Reached when either read fails; libpng has left its reason in the message.
    throw std::runtime_error(path + ": " + image.message);
}

/// The colours at a coarse grid of points, in the columns from `left` on.
std::vector<int> Sample(const Picture& picture, int left, int width) {
    constexpr int Points = 24;
    std::vector<int> values;
    for (int row = 0; row < Points; ++row)
        for (int column = 0; column < Points; ++column)
            for (int channel = 0; channel < 3; ++channel)
                values.push_back(
                    picture.Shown(left + column * width / Points, row * picture.height / Points, channel));
    // The values run in a fixed order, so two samples match point by point even if their pictures
    // differ in size. With a width of 160, the last column is 23 * 160 / 24 = 153 from the left,
    // still inside.
    return values;
}

/// The mean difference of two samples, from 0 to 255.
double Distance(const std::vector<int>& a, const std::vector<int>& b) {
    // Adds up the absolute differences and divides by their number: {10, 20} and {13, 15} give (3
    // + 5) / 2 = 4. Both samples must be equally long and not empty.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0, std::plus(),
                              [](int x, int y) { return std::abs(x - y); }) /
           static_cast<double>(a.size());
}

/// Pictures that appear in the same place, so that a player must be able to tell them apart.
struct Family {
    int width;
    int height;
    std::vector<std::string> paths;
};

struct PathRow {
    std::string path;

    // Reads the column by name, so each query must call its result path.
    static PathRow FromRow(const SqlRow& row) { return {row.Text("path")}; }
};

std::vector<std::string> QueryPaths(const std::string& sql) {
    std::vector<std::string> paths;
    for (const PathRow& row : Global::db->Query<PathRow>(sql))
        paths.push_back(row.path);
    return paths;
}

std::vector<std::string> Numbered(std::string_view prefix, int first, int last) {
    std::vector<std::string> paths;
    // Both ends are included.
    for (int number = first; number <= last; ++number)
        paths.push_back(fmt::format("{}{}", prefix, number));
    return paths;
}

std::vector<std::string> Named(std::string_view prefix, std::initializer_list<std::string_view> names) {
    std::vector<std::string> paths;
    for (const std::string_view name : names)
        paths.push_back(fmt::format("{}{}", prefix, name));
    return paths;
}

std::vector<std::string> Portraits() {
    std::vector<std::string> paths;
    for (int avatar = 1; avatar <= Define::MaleAvatarCount; ++avatar)
        paths.push_back(Util::AvatarPath(Define::Sex::Male, avatar));
    for (int avatar = 1; avatar <= Define::FamaleAvatarCount; ++avatar)
        paths.push_back(Util::AvatarPath(Define::Sex::Female, avatar));
    return paths;
}

std::vector<std::string> Frames() {
    std::vector<std::string> paths;
    for (const auto& [qualify, name] : Define::frameNameMap)
        paths.push_back(Util::FramePath(qualify));
    // Experts and elites share a frame.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::vector<std::string> SkillsAndBlessings() {
    auto paths = Named("Texture/Game/ShenDian/", {"Paladinskill_10", "Paladinskill_18", "Warriorskill_43",
                                                  "Assassinskill_26", "Assassinskill_17"});
    for (const Define::SkillID id : Define::SkillIDs)
        paths.push_back(Util::SkillIconPath(static_cast<int32_t>(id)));
    // Counts through every number from the first skill to the last, so a number between them that
    // has no skill would still need an icon.
    for (auto id = static_cast<int32_t>(Define::BossSkillID::WeakSkill);
         id <= static_cast<int32_t>(Define::BossSkillID::FangYuLiChang); ++id)
        paths.push_back(Util::SkillIconPath(id));
    return paths;
}

constexpr int GlowSize = 160;
constexpr int GlowFrames = 12;

std::vector<std::string> Glows() {
    return Named("Materials/Distortion", {"Blue", "Red", "Green"});
}

std::vector<Family> Families() {
    return {
        {360, 360, QueryPaths("select 'Texture/Game/Boss/' || imgName as path from Boss")},
        {160, 160, QueryPaths(R"(
            select 'Texture/Game/Item/' ||
                   case when suitID != 0 then 'Suit' when type = 1 then 'Weapon' when type = 2 then 'Armor'
                        when type = 3 then 'Boots' else 'Ring' end || '/' || imgName as path
            from Equipment)")},
        {192, 192, Portraits()},
        {192, 192, Frames()},
        {112, 112, SkillsAndBlessings()},
        {750, 720, Numbered("Texture/Background/b", 0, 11)},
        {GlowSize * GlowFrames, GlowSize, Glows()},
        {128, 128, Numbered("Texture/Common/Loot_10", 0, 3)},
        {128, 128, Numbered("Texture/Common/medal_", 1, 3)},
        {128, 128, Named("Texture/Common/", {"lock_red", "unlock", "PropUp", "PropDown"})},
        {128, 128,
         Named("Texture/Common/", {"Gold", "Diamond", "QiangHuaShi", "ZhaoJiLing", "GaiMingKa", "TaiTanShi",
                                   "JiNengShangXianShi", "JiNengZhuanHuanShi", "autoPress", "doubleAttack"})},
    };
}

struct Sound {
    int rate = 0;
    /// By channel, from -1 to 1.
    std::vector<std::vector<double>> channels;

    double Seconds() const { return static_cast<double>(channels.at(0).size()) / rate; }
};

/// Reads the plain 44-byte form of a WAV file, and refuses all but 16-bit PCM.
Sound LoadSound(const std::string& path) {
    std::ifstream file(Machine::AssetPath(path), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Two bytes, low one first, whatever the machine's own order. A file too short for the header
    // throws here, because at checks the range.
    const auto word = [&](size_t at) {
        return static_cast<uint8_t>(bytes.at(at)) | static_cast<uint8_t>(bytes.at(at + 1)) << 8;
    };
    constexpr size_t HeaderSize = 44;
    const auto dataSize = static_cast<size_t>(word(40) | word(42) << 16);
    // The data must fill the file exactly, so a cut file is refused, and so is one with further
    // chunks after the samples.
    if (!bytes.starts_with("RIFF") || bytes.substr(8, 8) != "WAVEfmt " || word(20) != 1 || word(34) != 16 ||
        bytes.substr(36, 4) != "data" || bytes.size() != HeaderSize + dataSize)
        throw std::runtime_error(path + " is not a whole 16-bit PCM file");

    // The rate is taken from the low two bytes of its field, which holds rates up to 65535.
    Sound sound{word(24), std::vector<std::vector<double>>(word(22))};
    // The channels take turns: in stereo, samples 0, 2, 4 go to the first and 1, 3, 5 to the
    // second. The cast to int16_t restores the sign, so 0xFFFF becomes -1 and not 65535.
    for (size_t i = 0; i < dataSize / 2; ++i)
        sound.channels[i % sound.channels.size()].push_back(static_cast<int16_t>(word(HeaderSize + 2 * i)) /
                                                            32768.0);
    return sound;
}

double Peak(const std::vector<double>& samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    // The largest swing to either side: samples from -0.5 to 0.3 have a peak of 0.5. The list must
    // not be empty.
    return std::max(-*lowest, *highest);
}

using ArtTest = RulesTest;

} // namespace

TEST_F(ArtTest, EverySpriteLoadsAndDiffersFromItsFamily) {
    constexpr double LeastDistance = 2.5;
    // Some families take their paths from the database, so it has to be open before they are
    // built.
    OpenGameData();
    for (const auto& [width, height, paths] : Families()) {
        // A query that finds nothing would otherwise let its family pass without one picture being
        // looked at.
        ASSERT_GE(paths.size(), 3u);
        std::vector<std::vector<int>> samples;
        for (const std::string& path : paths) {
            const Picture picture = LoadPicture(path);
            ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(width, height)) << path;
            const auto sample = Sample(picture, 0, width);
            // Against all zeros the distance is the mean brightness, so a picture that is black or
            // fully transparent fails.
            EXPECT_GT(Distance(sample, std::vector<int>(sample.size())), LeastDistance)
                << path << " is blank";
            // Comparing with the earlier ones covers each pair once, 66 pairs for the 12
            // backgrounds. One sample is added per path, so the same index names its picture.
            for (size_t other = 0; other < samples.size(); ++other)
                EXPECT_GT(Distance(sample, samples[other]), LeastDistance) << path << " and " << paths[other];
            samples.push_back(sample);
        }
    }
}

TEST_F(ArtTest, FramesLeaveThePortraitUncovered) {
    constexpr int Margin = 30;
    for (const std::string& path : Frames()) {
        const Picture frame = LoadPicture(path);
        // Of a frame 192 wide and high, this checks the square from 30 to 161. The first pixel
        // that is not fully transparent ends the test, which spares a report for every other.
        for (int y = Margin; y < frame.height - Margin; ++y)
            for (int x = Margin; x < frame.width - Margin; ++x)
                ASSERT_EQ(frame.Alpha(x, y), 0) << path << " at " << x << ", " << y;
    }
}

TEST_F(ArtTest, GlowsMoveAndLoopWithoutAJump) {
    for (const std::string& path : Glows()) {
        const Picture strip = LoadPicture(path);
        // The strip holds its frames side by side. The remainder turns index 12 back into frame 0,
        // so the last of the twelve steps is the one that closes the loop.
        const auto frame = [&](int index) { return Sample(strip, index % GlowFrames * GlowSize, GlowSize); };
        std::vector<double> steps;
        for (int index = 0; index < GlowFrames; ++index)
            steps.push_back(Distance(frame(index), frame(index + 1)));
        const auto [smallest, largest] = std::minmax_element(steps.begin(), steps.end());
        // Even steps mean steady motion, and a jump at the turn would stand out as the largest. A
        // strip that does not move fails too, since 0 is not less than 0.
        EXPECT_LT(*largest, 1.5 * *smallest) << path;
    }
}

TEST_F(ArtTest, PicturesFitTheirBudget) {
    uintmax_t bytes = 0;
    // Walks the whole asset folder, so a picture that belongs to no family counts as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Machine::AssetPath("")))
        if (entry.path().extension() == ".png")
            bytes += entry.file_size();
    EXPECT_LT(bytes, 15'000'000u);
}

TEST_F(ArtTest, ClickIsShortAndMusicJoinsUpAndTogetherTheyDoNotClip) {
    const Sound click = LoadSound("Sounds/Click.wav");
    const auto& knock = click.channels.at(0);
    EXPECT_LT(click.Seconds(), 0.2);
    EXPECT_GT(Peak(knock), 0.25);
    // The click must begin and end close to silence, as a sudden step there would be heard as a
    // crackle.
    EXPECT_LT(Peak({knock.front(), knock.back()}), 0.001);

    const Sound music = LoadSound("Sounds/Music.wav");
    // Anything from 50 to 70 seconds passes.
    EXPECT_NEAR(music.Seconds(), 60, 10);
    for (const auto& samples : music.channels) {
        EXPECT_GT(Peak(samples), 0.25);
        // Takes the worst case, in which both peaks fall on the same moment at full volume.
        EXPECT_LT(Peak(samples) + Peak(knock), 1.0);

        // The last and the first twentieth of a second, as they are heard when the loop turns.
        const int half = music.rate / 20;
        // At a rate of 44100 this is 2205 samples. The opening is appended further down, so the
        // seam lies between join[half - 1] and join[half].
        std::vector<double> join(samples.end() - half, samples.end());
        EXPECT_GT(Peak(join), 0.03) << "a gap before the join";
        EXPECT_GT(Peak({samples.begin(), samples.begin() + half}), 0.03) << "a gap after the join";
        join.insert(join.end(), samples.begin(), samples.begin() + half);

        // A cut shows as a sharper bend than any that the music makes just before it.
        const auto bend = [&](int at) { return std::abs(join[at - 1] - 2 * join[at] + join[at + 1]); };
        // The loop stops at half - 2, whose bend reaches up to half - 1, so this measure stays
        // wholly before the seam.
        double sharpest = 0;
        for (int at = 1; at < half - 1; ++at)
            sharpest = std::max(sharpest, bend(at));
        // These are the two bends that reach across the seam, one centred on either side of it.
        EXPECT_LE(std::max(bend(half - 1), bend(half)), sharpest);
    }
}
