/*
 * Encodes a clip to Ogg Vorbis in one pass. Samples go into the analysis state in chunks, come out
 * as blocks, pass through the bitrate manager as packets, and are gathered into pages that go to
 * the file. The three header packets have to precede the audio. The packet that reaches the clip's
 * length closes the stream, so for a loop the extra input after that point serves only as context.
 */
#include "OggWriter.h"

#include "Dsp.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <cstdint>

namespace Sound {
namespace {

// The libvorbis state, released in reverse order whatever happens.
struct Encoder {
  // The order of clearing matters: dsp keeps a pointer to info, and block one to dsp, so info has
  // to outlive both.
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream are all initialised. If the settings are refused before that,
  // the destructor clears only info and comment.
  bool started = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (started) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

}  // namespace

bool WriteOgg(const Clip& clip, const std::filesystem::path& path, float quality, std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, clip.channels, kRate, quality) != 0) {
    error = "the Vorbis encoder refused the settings";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "TITLE", clip.name.c_str());
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // A serial number from the name (FNV-1a): the same clip gives the same file.
  std::uint32_t serial = 2166136261u;
  for (unsigned char ch : clip.name) serial = (serial ^ ch) * 16777619u;
  // The mask drops the top bit so that the serial is a non-negative int.
  ogg_stream_init(&e.stream, static_cast<int>(serial & 0x7fffffff));
  e.started = true;

  std::ofstream out(path, std::ios::binary);
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  ogg_page page;
  auto writePage = [&out, &page] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, comments, codebooks;
  // Vorbis decoders need these three packets first, in this order. The flush below forces them out
  // so that audio starts on a new page, as the format requires.
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  while (ogg_stream_flush(&e.stream, &page)) writePage();

  constexpr std::size_t kChunk = 4096;
  constexpr std::size_t kRunOn = 8192;  // more than the longest Vorbis block
  const std::size_t frames = clip.Frames();
  // A loop of 100000 frames feeds in 108192; one of 5000 feeds in 10000, itself twice.
  const std::size_t total = clip.loop ? frames + std::min(frames, kRunOn) : frames;
  // The modulo matters only in the run-on, where it leads back to the loop's start. An empty clip
  // has a total of 0 and does not get here.
  auto sample = [&clip, frames](std::size_t frame, int c) { return clip.samples[(frame % frames) * clip.channels + c]; };
  bool ended = false;
  for (std::size_t done = 0; !ended;) {
    const std::size_t n = std::min(kChunk, total - done);
    if (n == 0) {
      // Writing 0 frames tells libvorbis that the input is over, so it releases the blocks it
      // still holds back.
      vorbis_analysis_wrote(&e.dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < clip.channels; ++c) buffer[c][i] = sample(done + i, c);
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      done += n;
    }
    ogg_packet packet;
    while (!ended && vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      // No packet is asked for here because the bitrate manager hands them out in the loop below.
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      while (!ended && vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
        // The packet that completes the clip's last frame ends the stream, cut back to it.
        if (packet.granulepos >= static_cast<ogg_int64_t>(frames)) {
          // Position and end flag must be set before the packet enters the stream, which takes
          // both from it for its page.
          packet.granulepos = static_cast<ogg_int64_t>(frames);
          packet.e_o_s = 1;
          ended = true;
        }
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page)) writePage();
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page)) writePage();
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace Sound
