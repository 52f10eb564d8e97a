/*
 * Encodes float samples as WAV or Ogg Vorbis. Both writers build the complete file in memory and
 * hand it to WriteAll, so a failed encoder setup leaves the disk untouched. WriteOgg passes
 * samples through the Vorbis encoder in chunks, turns blocks into packets and packets into Ogg
 * pages, and appends each page to the output.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Audio.h"

namespace artgen {
namespace {

// Lowest byte first: 0x0102 in 2 bytes becomes 02 01.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The file is closed even after a short write, and a failing close counts too, since buffered
  // bytes may only reach the disk then.
  return std::fclose(f) == 0 && ok;
}

int16_t ToPcm(float s) {
  // Louder samples are cut off here, as they would not fit 16 bits; 1.0 gives 32767 and -1.0 gives
  // -32767.
  float c = std::clamp(s, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lrint(c * 32767.0f));
}

}  // namespace

bool WriteWav(const std::string& path, const Audio& audio) {
  const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 of header minus 8 is 36.
  PutLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, audio.channels, 2);
  PutLe(out, audio.rate, 4);
  PutLe(out, audio.rate * audio.channels * 2, 4);
  PutLe(out, audio.channels * 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, dataBytes, 4);
  for (float s : audio.samples) PutLe(out, static_cast<uint16_t>(ToPcm(s)), 2);
  return WriteAll(path, out);
}

bool WriteOgg(const std::string& path, const Audio& audio, float quality, uint32_t serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, audio.channels, audio.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  // The title is the file name alone. Without a slash, npos + 1 wraps to 0 and the whole path is
  // used.
  vorbis_comment_add_tag(&vc, "TITLE", path.substr(path.find_last_of('/') + 1).c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The mask keeps the serial from turning negative as an int.
  ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));

  std::vector<uint8_t> out;
  // A page only points into the stream's own memory, so its bytes are copied before the next
  // libogg call.
  auto takePage = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing ends the page after the three headers, because Vorbis audio must begin on a fresh
  // page.
  ogg_page page;
  while (ogg_stream_flush(&os, &page)) takePage(page);

  const int frames = audio.Frames();
  const int chunk = 4096;
  int done = 0;
  bool eos = false;
  while (!eos) {
    int n = std::min(chunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int i = 0; i < n; ++i)
        for (int c = 0; c < audio.channels; ++c)
          buffer[c][i] = audio.samples[static_cast<size_t>(done + i) * audio.channels + c];
      vorbis_analysis_wrote(&vd, n);
      done += n;
    } else {
      // Zero samples tell the encoder that the input is over, so it releases its last blocks and
      // marks the final packet. An empty sound comes here on the first pass.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) {
          takePage(page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    // Writes out what is left in a partly filled page and ends the loop even if no page carried
    // the end mark.
    if (n <= 0 && !eos) {
      while (ogg_stream_flush(&os, &page)) {
        takePage(page);
        if (ogg_page_eos(&page)) eos = true;
      }
      eos = true;
    }
  }

  // Cleared in reverse order of setup; vi goes last because vd refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return WriteAll(path, out);
}

}  // namespace artgen
