/*
 * Tests the path from a JSON sound recipe through Synthesize to samples, and through WavBytes to a
 * WAV file. The first test reads the header back at its fixed byte offsets, and the second feeds
 * in recipes that must end in a PackError.
 */
#include "PackError.h"
#include "PackerTestSupport.h"
#include "Sound.h"

namespace pack {
namespace {

using json = nlohmann::json;

// Reads four bytes, lowest first: 22 56 00 00 in hex gives 0x5622, which is 22050. The cast to
// uint8_t keeps bytes of 0x80 and above from being sign-extended into the higher bits.
uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

TEST(SoundTest, ARecipeBecomesA16BitWavAsLongAsItsLastPart) {
    const json recipe = json::parse(R"({"rate": 22050, "parts": [
        {"wave": "sine", "freq": 880, "to": 440, "duration": 0.1},
        {"wave": "noise", "start": 0.05, "duration": 0.05, "gain": 0.2},
        {"wave": "square", "chord": [262, 330, 392], "start": 0.1, "duration": 0.15,
         "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.4, "release": 0.05}}]})");
    const Sound sound = Synthesize(recipe, "chime");
    // The last part starts at 0.1 s and lasts 0.15 s; 0.25 * 22050 is 5512.5, rounded up to 5513.
    EXPECT_EQ(sound.samples.size(), 5513u);  // 0.25 s at 22050 Hz
    const std::string wav = WavBytes(sound);
    ASSERT_EQ(wav.size(), 44u + 2 * 5513u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(Le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // Two 16-bit fields share this word: the format in the low half and the channel count in the
    // high half.
    EXPECT_EQ(Le32(wav, 20) & 0xFFFF, 1u);   // PCM
    EXPECT_EQ(Le32(wav, 20) >> 16, 1u);      // mono
    EXPECT_EQ(Le32(wav, 24), 22050u);        // rate
    EXPECT_EQ(Le32(wav, 34) & 0xFFFF, 16u);  // bits
    EXPECT_EQ(Le32(wav, 40), 2 * 5513u);     // data bytes
    EXPECT_EQ(sound.samples.front(), 0);     // the attack starts from silence
    EXPECT_EQ(sound.samples.back(), 0);      // and the release ends in it
    const auto peak = *std::max_element(sound.samples.begin(), sound.samples.end());
    EXPECT_GT(peak, 3000);
    // The recipe has a noise part, so this holds only while the noise is generated the same way on
    // every run.
    EXPECT_EQ(Synthesize(recipe, "chime").samples, sound.samples);  // the same recipe, the same bytes
}

TEST(SoundTest, RefusesRecipesItCannotPlay) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"parts": [{"wave": "organ"}]})", "unknown wave 'organ'"},
        {R"({"parts": [{"wave": "sine", "pitch": 3}]})", "unknown part field 'pitch'"},
        {R"({"parts": []})", "needs parts"},
        {R"({"parts": [{"duration": 60}]})", "within 0 and 10 seconds"},
        {R"({"parts": [{"duration": "long"}]})", "'duration' is not a number"},
    };
    for (const auto& [recipe, error] : cases) {
        try {
            Synthesize(json::parse(recipe), "s");
            // Reached only when nothing was thrown, so an accepted recipe cannot pass unnoticed.
            ADD_FAILURE() << "accepted: " << recipe;
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace pack
