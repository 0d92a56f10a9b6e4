#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vossel::fuzz {

// One parser's door for raw outside input. An entry must survive any bytes: it may reject them, but a crash,
// a hang, undefined behaviour or a broken invariant (reported through Require) is a fault.
using Input = std::span<const uint8_t>;

void LevelText(Input input);
void ClassicSaveText(Input input);
void ChallengeSaveText(Input input);
void Md5List(Input input);
void GameServerFrame(Input input);
void ByteBufferReads(Input input);
void BundleManifest(Input input);
void Bundle(Input input);
void BundleEntries(Input input);
void RichText(Input input);
void NativeMessage(Input input);
void GateText(Input input);

// Aborts with a message when an invariant of a parser's result does not hold, so that the fuzzer keeps the input.
void Require(bool holds, std::string_view what);

// Rejected input logs errors by design; millions of them would only slow a run down and hide its report.
void QuietLog();

std::string_view AsText(Input input);
// The input cut at each line feed into exactly `count` parts: missing ones are empty, the last takes the rest.
std::vector<std::string_view> Parts(Input input, size_t count);

}  // namespace vossel::fuzz
