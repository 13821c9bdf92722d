/*
 * Composes eight pieces from chord progressions, melody text and pattern calls, and writes each
 * one as a MIDI file. Each song function sets up a Song with its tempo, meter and swing, parses a
 * progression, then adds parts on separate channels, with any drums on kDrumChannel. Generated
 * accompaniment stops at a chosen beat, and a closing chord or hit is placed there with melody,
 * note or a one-beat drums span. Most pieces also add tempo changes near the end to slow into it.
 * writeSongs builds the songs one at a time, writes them to numbered files and prints each length
 * in seconds.
 */
#include "Songs.h"

#include "Score.h"

#include <iostream>
#include <string>

namespace mediagen {
namespace {

// General MIDI programs, counted from zero.
enum Program {
    kPiano = 0,
    kHonkyTonk = 3,
    kGlockenspiel = 9,
    kVibraphone = 11,
    kMarimba = 12,
    kXylophone = 13,
    kAccordion = 21,
    kNylonGuitar = 24,
    kSteelGuitar = 25,
    kAcousticBass = 32,
    kFingeredBass = 33,
    kViolin = 40,
    kPizzicato = 45,
    kTimpani = 47,
    kStrings = 48,
    kTrumpet = 56,
    kTuba = 58,
    kMutedTrumpet = 59,
    kHorn = 60,
    kBrassSection = 61,
    kBassoon = 70,
    kClarinet = 71,
    kFlute = 73,
    kSteelDrums = 114,
};

// General MIDI percussion keys.
enum Drum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClosedHat = 42,
    kPedalHat = 44,
    kCrash = 49,
    kRide = 51,
    kCowbell = 56,
    kMuteConga = 62,
    kOpenConga = 63,
    kLowConga = 64,
    kCabasa = 69,
    kMaracas = 70,
    kClaves = 75,
};

Part& addDrums(Song& song)
{
    // Uses program 0 on the drum channel. A later mix call replaces all three values set here, as
    // tableBossa does.
    Part& part = song.addPart("Drums", kDrumChannel, 0);
    part.mix(90, 64, 30);
    return part;
}

const std::vector<DrumHit> kSwingRide{
    {0, kRide, 46}, {1, kRide, 52}, {1.5, kRide, 36}, {2, kRide, 46},
    {3, kRide, 52}, {3.5, kRide, 36}, {1, kPedalHat, 40}, {3, kPedalHat, 40},
};

// Card-room cabaret: clarinet over a stride-like piano and walking bass.
Song titleMusic()
{
    // The twelve-bar progression spans beats 0 to 48, but the accompaniment stops at 44 and the
    // last bar is a held F chord. The two tempo changes slow the bar before it.
    Song song(126, 4);
    song.setSwing(0.64);
    song.tempoAt(42, 116);
    song.tempoAt(44, 104);
    const auto chords = progression(0, 4,
        "F6 D7 | Gm7 C7 | F6 | D7 | Gm7 | C7 | F6 A7 | Dm7 G7 | Gm7 C7 | F6 D7 | Gm7 C7 | F6");

    Part& clarinet = song.addPart("Clarinet", 0, kClarinet);
    clarinet.mix(108, 70, 50);
    // Note lengths carry over bar lines: after 'G4:0.5 Bb4', the next bar's first four notes are
    // half beats until 'F4:1'. The bar checks hold the closing '>F5:2' at beat 44, accented by 16.
    clarinet.melody(0, 4,
        "r:4 | r:3 G4:0.5 Bb4 | C5 D5 C5 A4 F4:1 A4:0.5 C5 | D5:1.5 C5:0.5 A4:1 F#4 | "
        "D5:0.5 E5 D5 Bb4 G4:1 Bb4:0.5 D5 | E5:1.5 D5:0.5 C5:1 Bb4 | "
        "A4:0.5 C5 F5 A5 G5:1 C#5 | F5:1 E5:0.5 D5 B4:1 D5 | Bb4:0.5 A4 G4 A4 Bb4 D5 E5 G5 | "
        "F5:2 r:1 A4:0.5 C5 | D5:1.5 Bb4:0.5 G4:1 E5 | >F5:2",
        92);

    Part& piano = song.addPart("Piano", 1, kPiano);
    piano.mix(84, 52, 40);
    // Plays a half-beat chord on every beat, alternating velocities 44 and 58 to lean on beats 2
    // and 4, with at most four notes inside 53..70.
    comp(piano, chords, 0, 44, 4, {{0, 0.5, 44}, {1, 0.5, 58}, {2, 0.5, 44}, {3, 0.5, 58}}, 53,
         70, 4);
    piano.melody(44, 4, "F3+A3+D4+G4+C5:2", 68);

    Part& bass = song.addPart("Bass", 2, kAcousticBass);
    bass.mix(100, 64, 20);
    // 29..50 is F1 to D3 in parsePitch's numbering.
    walkingBass(bass, chords, 0, 44, 78, 29, 50);
    bass.melody(44, 4, "F2:2", 88);

    Part& kit = addDrums(song);
    drums(kit, 0, 44, 4, kSwingRide);
    // A one-beat span with cycle 4 plays only the offset-0 hits, once.
    drums(kit, 44, 45, 4, {{0, kKick, 70}, {0, kCrash, 62}});
    return song;
}

// Relaxed vibraphone swing in an AABA form.
Song tableSwing()
{
    // A two-bar intro leads into AABA. aChords and aOpening each end in '| ', so they join into
    // whole bars. The 36 bars run to beat 144, with accompaniment to 140 and the last Bb6 bar held
    // from there.
    Song song(112, 4);
    song.setSwing(0.64);
    const std::string aOpening =
        "r:0.5 F4 Bb4 C5 D5:2 | C5:0.5 Bb4 G4:2 r:0.5 F4:0.5 | G4 C5 Eb5 G5 Bb5:1 G5 | "
        "A5:1.5 F5:0.5 Eb5:1 C5 | D5:3 r:0.5 D5:0.5 | Db5:1 Bb4:0.5 G4 Eb4:1 r:0.5 G4 | ";
    const std::string aChords = "Bb6 | Gm7 | Cm7 | F7 | Bbmaj7 | Eb7 | ";
    const auto chords = progression(0, 4,
        "Cm7 F7 | Cm7 F7 | " + aChords + "Dm7 G7 | Cm7 F7 | " + aChords + "Cm7 F7 | Bb6 Bb7 | "
        "Ebmaj7 | Ebm6 | Dm7 | G7 | Cm7 | F7 | Dm7 G7 | Cm7 F7 | " + aChords +
        "Cm7 F7 | Bb6 G7 | Cm7 F7 | Bb6");
    // Beats 136 and 138 fall in the second-to-last bar, slowing it in two steps before the held
    // ending at 140.
    song.tempoAt(136, 104);
    song.tempoAt(138, 94);

    Part& vibes = song.addPart("Vibraphone", 0, kVibraphone);
    vibes.mix(110, 72, 60);
    vibes.melody(0, 4,
        "r:4 | r:4 | " + aOpening + "A4:1 F4:0.5 A4 B4:1 D5 | C5:2 A4:1 r:1 | " + aOpening +
        "Eb5:1 C5:0.5 Eb5 F5:1 A4 | Bb4:2 r:1 F5:0.5 Ab5 | "
        "G5:2 Eb5:1 D5 | Gb5:2 Eb5:1 C5 | F5:1.5 E5:0.5 D5:1 A4 | B4:1 D5:0.5 F5 G5:2 | "
        "Eb5:2 G5:0.5 F5 Eb5 C5 | A4:1 C5 Eb5:2 | D5:1 F5 D5:0.5 B4 G4:1 | C5:1 Eb5 A4 r | " +
        aOpening + "Eb5:1 C5:0.5 Eb5 F5:1 A4 | Bb4:2 r:2 | Eb5:1 C5:0.5 Eb5 F5:1 A4 | Bb4:3",
        104);

    Part& piano = song.addPart("Piano", 1, kPiano);
    piano.mix(88, 50, 45);
    // The third hit anticipates: at 3.5 it already sounds the next bar's chord, for half a beat.
    comp(piano, chords, 0, 140, 4, {{0, 1.5, 56}, {2, 1.0, 50}, {3.5, 0.5, 46, true}}, 50, 67,
         4);
    piano.melody(140, 4, "Bb2+F3+G3+D4:3", 56);

    Part& bass = song.addPart("Bass", 2, kAcousticBass);
    bass.mix(100, 64, 20);
    walkingBass(bass, chords, 0, 140, 80, 29, 50);
    bass.melody(140, 4, "Bb1:3", 80);

    Part& kit = addDrums(song);
    drums(kit, 0, 140, 4, kSwingRide);
    drums(kit, 140, 141, 4, {{0, kRide, 50}, {0, kKick, 40}});
    return song;
}

// A musette waltz: D minor verse, F major middle, with a short coda.
Song tableWaltz()
{
    // With no setSwing call, swing stays 0.5 and every beat keeps its place. The progression has
    // 56 bars, and end is the start of the last one, beat 165.
    Song song(150, 3);
    const std::string aChords =
        "Dm | Dm | A7 | A7 | A7 | A7 | Dm | Dm | D7 | D7 | Gm | Gm | Dm/A | A7 | Dm | ";
    const auto chords = progression(0, 3,
        "Dm | A7 | Dm | A7 | " + aChords + "C7 | F | F | C7 | C7 | C7 | C7 | F | F | F7 | F7 | "
        "Bb | Bb | F/C | C7 | F | A7 | " + aChords + "Dm | Gm | A7 | Dm | Dm");
    const double end = song.bar(55);
    // Tempo drops in three steps, at bars 53, 54 and 55.
    song.tempoAt(song.bar(53), 140);
    song.tempoAt(song.bar(54), 128);
    song.tempoAt(end, 116);

    const std::string aTune =
        "A4:1 D5 F5 | A5:2 G5:0.5 F5 | E5:2 C#5:1 | A4:3 | G4:1 C#5 E5 | G5:2 F5:0.5 E5 | "
        "F5:2 D5:1 | A4:3 | A4:1 D5 F#5 | C6:2 A5:1 | Bb5:2 G5:1 | D5:2 Bb4:1 | A4:1 D5 F5 | "
        "E5:1 G5 C#5 | D5:3 | ";
    Part& accordion = song.addPart("Accordion", 0, kAccordion);
    accordion.mix(112, 58, 45);
    // The accordion rests from bar(20), where the violin enters, and returns with aTune at
    // bar(36), together with the strings.
    accordion.melody(0, 3,
        "r:3 | r:3 | r:3 | r:1 E4 G4 | " + aTune + "r:1 C5 E5 | r:3 | r:3 | r:3 | r:3 | r:3 | "
        "r:3 | r:3 | r:3 | r:3 | r:3 | r:3 | r:3 | r:3 | r:3 | r:3 | r:1 C#5 A4 | " + aTune +
        "r:1 A4 C5 | D5:1 G5 Bb5 | A5:1 G5 E5 | D5:3 | D4+F4+A4+D5:1",
        100);

    Part& violin = song.addPart("Violin", 3, kViolin);
    violin.mix(108, 76, 60);
    // gate is read when melody stores the notes, so it must be set before the call.
    violin.gate = 0.97;
    violin.melody(song.bar(20), 3,
        "F5:2 A5:1 | C6:2 A5:1 | G5:2 E5:1 | C5:3 | Bb4:1 C5 E5 | G5:1 Bb5 G5 | "
        "A5:2 F5:1 | C5:2 r:1 | C5:1 Eb5 F5 | A5:2 F5:1 | Bb5:2 F5:1 | D5:2 Bb4:1 | A4:1 C5 F5 | "
        "G5:2 E5:1 | F5:3 | E5:1",
        96);

    Part& piano = song.addPart("Piano", 1, kPiano);
    piano.mix(90, 44, 40);
    // Chords fall on beats 2 and 3 of every bar, against the bass on the downbeats.
    comp(piano, chords, 0, end, 3, {{1, 0.5, 56}, {2, 0.5, 50}}, 55, 71, 3);
    piano.melody(end, 3, "D3+A3+D4+F4:1", 62);

    Part& strings = song.addPart("Strings", 4, kStrings);
    strings.mix(62, 80, 70);
    strings.gate = 1.0;
    // Holds one chord per bar from bar(36). Gate 1.0 lets each chord run its full three beats
    // unless the chord changes sooner.
    comp(strings, chords, song.bar(36), end, 3, {{0, 3, 44}}, 50, 67, 3);

    Part& bass = song.addPart("Bass", 2, kAcousticBass);
    bass.mix(100, 64, 20);
    // Cycle 6 spans two bars: the root on the first downbeat and the fifth on the second.
    bassPattern(bass, chords, 0, end, 6,
                {{0, 1, Degree::Root, 88}, {3, 1, Degree::Fifth, 80}}, 33, 50);
    bass.melody(end, 3, "D2:1", 86);
    return song;
}

// Bossa nova: flute over nylon guitar, two-feel bass and side-stick clave.
Song tableBossa()
{
    // Eighths stay straight because setSwing is not called. The progression has 39 bars, and end
    // is the start of the last one, Cmaj9 at beat 152.
    Song song(128, 4);
    const auto chords = progression(0, 4,
        "Cmaj7 | Am7 | Dm7 | G7 | "
        "Cmaj7 | Cmaj7 | D7 | D7 | Dm7 | G7 | Cmaj7 | A7 | "
        "Dm7 | G7 | Em7 | A7 | Dm7 | G7 | Cmaj7 | Cmaj7 | "
        "F6 | Fmaj7 | Fm7 | Bb7 | Em7 | A7 | Dm7 | G7 | "
        "Em7 | Ebdim7 | Dm7 | G7 | Cmaj7 | A7 | Dm7 G7 | Cmaj7 | "
        "Dm7 | G7 | Cmaj9");
    const double end = song.bar(38);
    song.tempoAt(song.bar(37), 120);
    song.tempoAt(end, 108);

    Part& flute = song.addPart("Flute", 0, kFlute);
    flute.mix(100, 70, 60);
    flute.melody(0, 4,
        "r:4 | r:4 | r:4 | r:4 | "
        "r:0.5 E5:0.5 G5 B5:2.5 | A5:1.5 G5 E5:1 | F#5:2.5 A5:0.5 C6:1 | B5:1.5 A5:2.5 | "
        "r:0.5 F5:0.5 A5 C6:2.5 | B5:1.5 A5 F5:1 | E5:4 | r:1.5 C#5:0.5 E5:1 G5 | "
        "F5:2.5 E5:0.5 D5:1 | B4:1.5 D5:0.5 F5:2 | G5:2.5 E5:0.5 D5:1 | C#5:1.5 E5:0.5 G5:2 | "
        "F5:1.5 A5:0.5 C6:1 A5 | B5:1.5 G5:0.5 F5:1 D5 | E5:4 | r:2 G5:0.5 A5 B5 C6 | "
        "A5:3 G5:0.5 F5 | E5:1.5 G5:0.5 A5:2 | Ab5:3 G5:0.5 F5 | D5:1.5 F5:0.5 Ab5:2 | "
        "G5:2.5 B4:0.5 E5:1 | C#5:1.5 E5:0.5 A5:2 | F5:1.5 E5:0.5 D5:1 C5 | B4:3 r:1 | "
        "B5:2.5 A5:0.5 G5:1 | Gb5:2.5 A5:0.5 C6:1 | D6:1.5 C6:0.5 A5:2 | "
        "B5:1.5 A5:0.5 G5:1 F5 | E5:2.5 G5:0.5 B5:1 | A5:2 G5:1 E5 | F5:1 A5 D5:0.5 F5 B5:1 | "
        "C6:4 | r:0.5 F5:0.5 A5 C6:2.5 | B5:1.5 A5:0.5 G5:1 F5 | E5:3",
        88);

    Part& guitar = song.addPart("Guitar", 1, kNylonGuitar);
    guitar.mix(90, 46, 45);
    // A two-bar cycle of five strokes at 0, 1.5, 3, 5 and 6.5 beats, which the side stick below
    // repeats. Stroke lengths are cut at chord changes.
    comp(guitar, chords, 0, end, 8,
         {{0, 1.2, 58}, {1.5, 1.2, 52}, {3, 1.4, 56}, {5, 1.2, 52}, {6.5, 1.4, 54}}, 55, 74,
         4);
    guitar.melody(end, 4, "C3+G3+B3+D4+E4:3", 60);

    Part& strings = song.addPart("Strings", 3, kStrings);
    strings.mix(56, 84, 75);
    strings.gate = 1.0;
    // Strings pad only the span from bar(20) up to bar(36).
    comp(strings, chords, song.bar(20), song.bar(36), 4, {{0, 4, 40}}, 53, 70, 4);

    Part& bass = song.addPart("Bass", 2, kAcousticBass);
    bass.mix(100, 64, 20);
    // Two-feel bass: each long note on beats 1 and 3 is preceded by a half-beat pickup of the same
    // degree.
    bassPattern(bass, chords, 0, end, 4,
                {{0, 1.5, Degree::Root, 80},
                 {1.5, 0.5, Degree::Fifth, 66},
                 {2, 1.5, Degree::Fifth, 74},
                 {3.5, 0.5, Degree::Root, 64}},
                33, 52);
    bass.melody(end, 4, "C2:3", 82);

    Part& kit = addDrums(song);
    kit.mix(84, 64, 30);
    drums(kit, 0, end, 8,
          {{0, kSideStick, 50}, {1.5, kSideStick, 44}, {3, kSideStick, 48},
           {5, kSideStick, 46}, {6.5, kSideStick, 44}});
    std::vector<DrumHit> groove;
    for (int e = 0; e < 8; ++e) {
        // Maracas play all eight eighths, louder on the beat (40 against 28). Kicks are added on a
        // one-bar cycle beneath the two-bar clave cycle.
        groove.push_back({0.5 * e, kMaracas, e % 2 == 0 ? 40 : 28});
    }
    groove.insert(groove.end(), {{0, kKick, 50}, {1.5, kKick, 34}, {2, kKick, 46},
                                 {3.5, kKick, 34}});
    drums(kit, 0, end, 4, groove);
    drums(kit, end, end + 1, 4, {{0, kKick, 50}, {0, kSideStick, 40}});
    return song;
}

// Festive brass march with timpani and a snare-drum cadence.
Song prizeMarch()
{
    // With no swing, the 14 bars end at bar(13), beat 52, where the final chord, crash and timpani
    // stroke land.
    Song song(120, 4);
    const auto chords = progression(0, 4,
        "C | G7 | C | F | C | G7 | C | A7 | Dm7 G7 | C | F | C/G G7 | C | C");
    const double end = song.bar(13);
    song.tempoAt(song.bar(12), 110);
    song.tempoAt(end, 96);
    const std::string tune =
        "G4:0.5 G4 G4 C5:1 E5 G5:0.5 | F5:1 D5 B4 G4 | "
        "C5:1.5 E5:0.5 G5:2 | A5:1.5 G5:0.5 F5:1 A5 | G5:1 E5 C5 E5 | D5:2 B4:1 G4 | "
        "C5:1.5 E5:0.5 G5:2 | A5:1.5 G5:0.5 E5:1 C#5 | D5:1 F5 B4 D5 | C5:2 E5:1 G5 | "
        "A5:1.5 G5:0.5 A5:1 C6 | G5:1 E5 D5 F5 | E5:0.5 E5 E5 G5 C6:1 G5:1 | >C6:2";

    Part& trumpet = song.addPart("Trumpet", 0, kTrumpet);
    trumpet.mix(104, 64, 45);
    trumpet.melody(0, 4, tune, 100);

    Part& glock = song.addPart("Glockenspiel", 1, kGlockenspiel);
    glock.mix(70, 90, 50);
    // Set before melody, so the glockenspiel doubles the trumpet tune an octave higher at a lower
    // velocity.
    glock.transpose = 12;
    glock.melody(0, 4, tune, 72);

    Part& brass = song.addPart("Brass", 2, kBrassSection);
    brass.mix(86, 40, 45);
    // Whole-bar chords fill the two-bar intro, then short stabs fall on beats 2 and 4.
    comp(brass, chords, 0, song.bar(2), 4, {{0, 4, 70}}, 52, 70, 4);
    comp(brass, chords, song.bar(2), end, 4, {{1, 0.6, 66}, {3, 0.6, 62}}, 55, 72, 4);
    brass.melody(end, 4, "C4+E4+G4+C5:2", 92);

    Part& horn = song.addPart("Horns", 3, kHorn);
    horn.mix(72, 88, 50);
    horn.gate = 1.0;
    // Holds three-note chords from bar 2, in a lower range than the brass.
    comp(horn, chords, song.bar(2), end, 4, {{0, 4, 54}}, 48, 64, 3);

    Part& tuba = song.addPart("Tuba", 4, kTuba);
    tuba.mix(100, 64, 25);
    bassPattern(tuba, chords, 0, end, 4,
                {{0, 1, Degree::Root, 88}, {2, 1, Degree::Fifth, 80}}, 28, 48);
    tuba.melody(end, 4, "C2:2", 96);

    Part& timpani = song.addPart("Timpani", 5, kTimpani);
    timpani.mix(96, 64, 40);
    timpani.melody(0, 4, "C3:1 r:3 | G2:1 r:1 G2:0.5 G2 G2:1", 96);
    // A roll on key 43, G2 in parsePitch's numbering, starting at beat 50: 16 strokes an eighth of
    // a beat apart up to 51.875, with velocity rising by 3 from 50 to 95.
    for (int i = 0; i < 16; ++i) {
        timpani.note(song.bar(12) + 2 + 0.125 * i, 0.12, 43, 50 + 3 * i);
    }
    // The final stroke is key 48, C3, held for two beats at the end.
    timpani.note(end, 2, 48, 112);

    Part& kit = addDrums(song);
    drums(kit, 0, end, 4,
          {{0, kSnare, 72}, {1, kSnare, 44}, {1.5, kSnare, 40}, {2, kSnare, 64}, {3, kSnare, 44},
           {3.5, kSnare, 52}, {0, kKick, 80}, {2, kKick, 72}});
    drums(kit, song.bar(2), song.bar(2) + 1, 4, {{0, kCrash, 80}});
    drums(kit, song.bar(10), song.bar(10) + 1, 4, {{0, kCrash, 72}});
    drums(kit, end, end + 1, 4, {{0, kCrash, 96}, {0, kKick, 96}, {0, kSnare, 90}});
    return song;
}

// Calypso party: steel pans, bouncing bass and hand percussion.
Song prizeCalypso()
{
    Song song(126, 4);
    const auto chords = progression(0, 4,
        "F | C7 | F | Bb | C7 | F | F | Bb | C7 | F | Bb | F | C7 | F | Bb | F | Gm7 C7 | F");
    // The 18 bars would end at 72, but end is 71, the last beat of the final F bar, where the
    // closing hits fall.
    const double end = song.bar(17) + 3;
    song.tempoAt(song.bar(17), 116);

    Part& pan = song.addPart("Steel pan", 0, kSteelDrums);
    pan.mix(108, 70, 50);
    pan.melody(0, 4,
        "r:4 | r:2 G4:0.5 A4 Bb4 B4 | "
        "C5:0.5 F5:1 A5 F5:0.5 C5:1 | D5:1.5 F5 Bb5:1 | G5:0.5 Bb5 G5 E5:1 C5:0.5 E5:1 | "
        "F5:1.5 A5 r:1 | C6:0.5 A5 F5:1 C6:0.5 A5:1 F5:0.5 | D6:1.5 Bb5 F5:1 | "
        "E5:0.5 G5 Bb5:1 G5:0.5 E5:1 C5:0.5 | F5:2 r:1 C5:0.5 E5 | "
        "F5:0.5 F5 D5:1 F5:0.5 Bb5:1 F5:0.5 | A5:1.5 F5 C5:1 | "
        "E5:0.5 G5 Bb5:1 C6:0.5 Bb5:1 G5:0.5 | A5:2 r:1 A5:0.5 Bb5 | D6:1.5 C6 Bb5:1 | "
        "A5:1.5 G5 F5:1 | G5:1 Bb5 E5 G5 | A5:1 r:0.5 C5:0.5 >F5:1",
        96);

    Part& chordsPan = song.addPart("Pan chords", 1, kSteelDrums);
    chordsPan.mix(70, 40, 50);
    // Short off-beat chord jabs of 0.4 beats, at most three notes in a narrow 57..72 range.
    comp(chordsPan, chords, 0, end, 4,
         {{0.5, 0.4, 50}, {1.5, 0.4, 44}, {2.5, 0.4, 50}, {3, 0.4, 40}, {3.5, 0.4, 44}}, 57, 72,
         3);
    chordsPan.melody(end, 4, "A4+C5+F5:1", 76);

    Part& guitar = song.addPart("Guitar", 2, kSteelGuitar);
    guitar.mix(66, 88, 40);
    // Cycle 2 places a stroke on every off-beat eighth.
    comp(guitar, chords, 0, end, 2, {{0.5, 0.3, 56}, {1.5, 0.3, 56}}, 53, 69, 4);

    Part& bass = song.addPart("Bass", 3, kFingeredBass);
    bass.mix(100, 64, 20);
    // The Approach hit at 3.5 reads the chord at 4, the next bar's, and steps a semitone into its
    // bass.
    bassPattern(bass, chords, 0, end, 4,
                {{0, 1.5, Degree::Root, 92},
                 {1.5, 1.5, Degree::Fifth, 80},
                 {3, 0.5, Degree::Third, 76},
                 {3.5, 0.5, Degree::Approach, 72}},
                33, 52);
    bass.melody(end, 4, "F2:1", 100);

    Part& kit = addDrums(song);
    std::vector<DrumHit> groove{{0, kKick, 78},       {1.5, kKick, 60},      {2, kKick, 72},
                                {0, kClaves, 50},      {1.5, kClaves, 46},    {3, kClaves, 50},
                                {0.5, kMuteConga, 44}, {1, kOpenConga, 52},   {2.5, kMuteConga, 44},
                                {3, kLowConga, 56},    {3.5, kOpenConga, 48}, {0, kCowbell, 40},
                                {2, kCowbell, 34}};
    for (int e = 0; e < 8; ++e) {
        // Cabasa plays every eighth, louder off the beat (46 against 34).
        groove.push_back({0.5 * e, kCabasa, e % 2 == 0 ? 34 : 46});
    }
    drums(kit, 0, end, 4, groove);
    drums(kit, song.bar(2), song.bar(2) + 1, 4, {{0, kCrash, 70}});
    drums(kit, song.bar(10), song.bar(10) + 1, 4, {{0, kCrash, 66}});
    drums(kit, end, end + 1, 4, {{0, kCrash, 90}, {0, kKick, 96}, {0, kOpenConga, 80}});
    return song;
}

// A bassoon's sigh of goodbye, ending with two comic plonks.
Song farewell()
{
    // Seven bars in G minor. The accompaniment stops at beat 24, the start of the last bar, where
    // the bassoon and tuba play the closing staccato notes.
    Song song(100, 4);
    song.tempoAt(20, 92);
    song.tempoAt(24, 80);
    const auto chords = progression(0, 4, "Gm | Cm | D7 | Gm | Eb | Cm6 D7 | Gm");

    Part& bassoon = song.addPart("Bassoon", 0, kBassoon);
    bassoon.mix(112, 64, 45);
    // The trailing '.' on 'D3:1.' and 'G2:1.' makes those one-beat notes staccato at gate 0.45:
    // these are the two plonks, which the tuba doubles an octave lower at beat 24.
    bassoon.melody(0, 4,
        "D4:1.5 C4:0.5 Bb3:2 | Eb4:1.5 D4:0.5 C4:2 | F#3:0.5 G3 A3 Bb3 C4:1 A3 | Bb3:2 G3 | "
        "G3:1 Bb3 Eb4 D4:0.5 Db4 | C4:1 Eb4 D4 C4:0.5 A3 | G3:1.5 r:0.5 D3:1. G2:1.",
        96);

    Part& clarinet = song.addPart("Clarinet", 1, kClarinet);
    clarinet.mix(80, 84, 55);
    // Enters at beat 12, the fourth bar, with one descending phrase.
    clarinet.melody(12, 4, "r:2 D5:0.5 C5 Bb4 A4 | G4:2", 70);

    Part& pizz = song.addPart("Pizzicato", 2, kPizzicato);
    pizz.mix(92, 44, 40);
    comp(pizz, chords, 0, 24, 4, {{1, 0.5, 66}, {3, 0.5, 62}}, 55, 70, 3);

    Part& tuba = song.addPart("Tuba", 3, kTuba);
    tuba.mix(92, 64, 30);
    bassPattern(tuba, chords, 0, 24, 4,
                {{0, 1, Degree::Root, 82}, {2, 1, Degree::Fifth, 74}}, 31, 50);
    tuba.melody(24, 4, "G2:1.5 r:0.5 D2:1. G1:1.", 90);
    return song;
}

// The bank gloats: a cocky muted-trumpet riff over stride piano.
Song dealerGloat()
{
    // Uses swing 0.66 and no tempo changes. The five-bar progression closes on C6, and the
    // accompaniment stops at 16.
    Song song(140, 4);
    song.setSwing(0.66);
    const auto chords = progression(0, 4, "C6 | F7 | C6 A7 | D7 G7 | C6");
    // This is where the riff's final accented C6 lands: after four bars (16 beats), E5 and C5 take
    // half a beat each, staccato, followed by a half-beat rest, so 16 + 0.5 + 0.5 + 0.5 = 17.5.
    const double hit = 17.5;
    const std::string riff =
        "r:0.5 G4:0.5 A4 C5 E5:1 C5:0.5 E5 | Eb5:1 C5:0.5 A4 Eb5:1 C5 | "
        "E5:0.5 G5 E5 C5 C#5 E5 G5 E5 | F#5:1 D5 F5:0.5 D5 B4 G4 | E5:0.5. C5. r:0.5 >C6:1";

    Part& trumpet = song.addPart("Muted trumpet", 0, kMutedTrumpet);
    trumpet.mix(110, 64, 45);
    trumpet.melody(0, 4, riff, 100);

    Part& xylophone = song.addPart("Xylophone", 1, kXylophone);
    xylophone.mix(74, 88, 45);
    xylophone.melody(0, 4, riff, 70);

    Part& piano = song.addPart("Piano", 2, kHonkyTonk);
    piano.mix(82, 40, 35);
    // Stride from one part: bassPattern puts roots on beats 1 and 3, and the comp below puts
    // chords on beats 2 and 4, both on 2-beat cycles.
    bassPattern(piano, chords, 0, 16, 2, {{0, 0.8, Degree::Root, 70}}, 36, 52);
    comp(piano, chords, 0, 16, 2, {{1, 0.6, 60}}, 55, 70, 4);
    piano.melody(hit, 4, "C3+E4+G4+A4+C5:1", 88);

    Part& kit = addDrums(song);
    drums(kit, 0, 16, 4,
          {{0, kClosedHat, 44}, {1, kClosedHat, 50}, {1.5, kClosedHat, 36}, {2, kClosedHat, 44},
           {3, kClosedHat, 50}, {3.5, kClosedHat, 36}, {1, kSnare, 50}, {3, kSnare, 52},
           {0, kKick, 60}, {2, kKick, 54}});
    // Two snare hits double the staccato E5 and C5 at 16 and 16.5.
    drums(kit, 16, 17, 4, {{0, kSnare, 70}, {0.5, kSnare, 70}});
    drums(kit, hit, hit + 1, 4, {{0, kCrash, 92}, {0, kKick, 96}});
    return song;
}

}  // namespace

void writeSongs(const std::filesystem::path& directory)
{
    // File numbers follow this table, not the order of the functions above: 5.mid is farewell and
    // 6.mid is prizeCalypso.
    const std::vector<std::pair<const char*, Song (*)()>> songs{
        {"0.mid", titleMusic},   {"1.mid", tableSwing},   {"2.mid", tableWaltz},
        {"3.mid", tableBossa},   {"4.mid", prizeMarch},   {"5.mid", farewell},
        {"6.mid", prizeCalypso}, {"7.mid", dealerGloat},
    };
    for (const auto& [name, make] : songs) {
        const Song song = make();
        // If a write fails, MidiFile::write throws, the loop stops, and files already written stay
        // in place.
        song.write(directory / name);
        std::cout << name << ' ' << song.seconds() << " s\n";
    }
}

}  // namespace mediagen
