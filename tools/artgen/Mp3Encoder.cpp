/*
 * Encodes the whole sample buffer in memory with LAME and opens the output only once that has
 * succeeded, so an encoder failure leaves an existing file as it was. Each failure path sets the
 * error text and returns false.
 */
#include "Mp3Encoder.h"

#include "Synth.h"

#include <lame/lame.h>

#include <fstream>

bool Mp3Encoder::write(const std::string& path, const std::vector<float>& samples, int kilobitsPerSecond,
                       std::string& error)
{
    lame_t lame = lame_init();
    if (!lame) {
        error = "cannot start the MP3 encoder for " + path;
        return false;
    }
    lame_set_in_samplerate(lame, Synth::SAMPLE_RATE);
    // Fixed to the input rate; left unset, LAME may pick a lower one for a low bit rate.
    lame_set_out_samplerate(lame, Synth::SAMPLE_RATE);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kilobitsPerSecond);
    lame_set_quality(lame, 5);
    // No Xing frame: it would carry nothing a player needs for a constant bit rate.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        error = "the MP3 encoder refuses the settings for " + path;
        return false;
    }

    const int count = static_cast<int>(samples.size());
    // LAME's worst case of 1.25 bytes per sample plus 7200: 44100 samples reserve 62325 bytes.
    std::vector<unsigned char> mp3(static_cast<size_t>(count) * 5 / 4 + 7200);
    int written = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), count, mp3.data(),
                                                static_cast<int>(mp3.size()));
    if (written >= 0) {
        // Appends what LAME still holds back; without it the end of the sound would be missing.
        const int tail = lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
        written = tail < 0 ? tail : written + tail;
    }
    lame_close(lame);
    if (written < 0) {
        error = "the MP3 encoder failed on " + path + " (code " + std::to_string(written) + ")";
        return false;
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(mp3.data()), written);
    // Closing flushes the stream, so a late write error still shows in the test below.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
