#include "SoundBank.h"

#include <cmath>

namespace {

double pitch(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// A loop of four bars of four beats: a bass note per beat on the bar's chord root, the chord's notes as an
// arpeggio in eighths, a melody on top and a soft hi-hat on the off-beats. Every note ends inside the loop so the
// loop restarts cleanly.
struct Loop {
    double beatsPerMinute;
    int chordRoots[4];
    bool minor[4];
    int melody[16]; // one note per beat, 0 for a rest
    Waveform lead;
};

Synth playLoop(const Loop& loop)
{
    const double beat = 60.0 / loop.beatsPerMinute;
    Synth synth(16 * beat);
    for (int bar = 0; bar < 4; ++bar) {
        const int root = loop.chordRoots[bar];
        const int chord[3] = {root, root + (loop.minor[bar] ? 3 : 4), root + 7};
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            synth.note(t, beat * 0.9, pitch(root - 12), Waveform::Triangle, 0.32, 3);
            for (int half = 0; half < 2; ++half) {
                const int tone = chord[(b * 2 + half) % 3] + 12;
                synth.note(t + half * beat / 2, beat * 0.45, pitch(tone), Waveform::Sine, 0.12, 6);
            }
            synth.noise(t + beat / 2, 0.04, 0.05, 60);
            const int m = loop.melody[bar * 4 + b];
            if (m > 0) {
                synth.note(t, beat * 0.85, pitch(m), loop.lead, 0.16, 2.5);
            }
        }
    }
    synth.normalize(0.7);
    return synth;
}

Synth titleMusic()
{
    // C, A minor, F, G: cheerful and bouncy.
    return playLoop({128,
                     {60, 57, 53, 55},
                     {false, true, false, false},
                     {76, 79, 76, 72, 76, 72, 69, 72, 77, 76, 72, 69, 74, 71, 67, 0},
                     Waveform::Square});
}

Synth gameMusic()
{
    // F, G, E minor, A minor: calm enough to think over.
    return playLoop({100,
                     {53, 55, 52, 57},
                     {false, false, true, true},
                     {72, 0, 69, 0, 74, 0, 71, 0, 71, 0, 67, 0, 72, 0, 76, 0},
                     Waveform::Triangle});
}

Synth resultMusic()
{
    // C, F, G, C: a short fanfare.
    return playLoop({140,
                     {60, 53, 55, 60},
                     {false, false, false, false},
                     {72, 76, 79, 84, 81, 77, 72, 77, 79, 83, 86, 83, 84, 79, 76, 0},
                     Waveform::Square});
}

Synth buttonClick()
{
    Synth synth(0.09);
    synth.note(0, 0.08, 1320, Waveform::Sine, 0.8, 40);
    synth.note(0, 0.05, 2640, Waveform::Sine, 0.2, 60);
    synth.normalize(0.8);
    return synth;
}

Synth enterChime()
{
    Synth synth(0.3);
    synth.note(0, 0.12, pitch(79), Waveform::Square, 0.5, 12);
    synth.note(0.1, 0.2, pitch(86), Waveform::Square, 0.5, 10);
    synth.normalize(0.8);
    return synth;
}

Synth moveThump()
{
    Synth synth(0.14);
    synth.sweep(0, 0.12, 320, 140, Waveform::Sine, 0.8, 25);
    synth.noise(0, 0.05, 0.25, 70);
    synth.normalize(0.8);
    return synth;
}

Synth clearJingle()
{
    Synth synth(1.0);
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        synth.note(i * 0.09, 0.2, pitch(notes[i]), Waveform::Square, 0.4, 8);
    }
    for (int n : {72, 76, 79, 84}) {
        synth.note(0.36, 0.62, pitch(n), Waveform::Triangle, 0.25, 4);
    }
    synth.normalize(0.8);
    return synth;
}

Synth jumpSweep()
{
    Synth synth(0.32);
    synth.sweep(0, 0.3, 300, 900, Waveform::Square, 0.5, 6);
    synth.normalize(0.8);
    return synth;
}

Synth coinDing()
{
    Synth synth(0.42);
    synth.note(0, 0.07, pitch(83), Waveform::Square, 0.5, 5);
    synth.note(0.07, 0.34, pitch(88), Waveform::Square, 0.5, 7);
    synth.normalize(0.8);
    return synth;
}

} // namespace

std::vector<SoundSpec> SoundBank::all()
{
    return {
        {"BGM_Title.mp3", true, titleMusic},   {"BGM_InGame.mp3", true, gameMusic},
        {"BGM_Result.mp3", true, resultMusic}, {"SE_Button.mp3", false, buttonClick},
        {"SE_Enter.mp3", false, enterChime},   {"SE_Move.mp3", false, moveThump},
        {"SE_Clear.mp3", false, clearJingle},  {"SE_Jump.mp3", false, jumpSweep},
        {"SE_Coin.mp3", false, coinDing},
    };
}
