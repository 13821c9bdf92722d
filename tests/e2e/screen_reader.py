"""Plays a round of the running game through AT-SPI alone and checks what a screen reader hears:
the window names, the money, the stake, the points and the names of the cards on the table, in
English and then in Russian. Started by screen_reader.sh; the argument is the output folder."""

import re
import subprocess
import sys
import time

import pyatspi

OUT = sys.argv[1]

POINTS = {
    "ace": 11, "jack": 2, "queen": 3, "king": 4, "six": 6, "seven": 7, "eight": 8, "nine": 9,
    "ten": 10,
    "туз": 11, "валет": 2, "дама": 3, "король": 4, "шестёрка": 6, "семёрка": 7, "восьмёрка": 8,
    "девятка": 9, "десятка": 10,
}
CARD = {
    "en": re.compile(r"^(ace|jack|queen|king|six|seven|eight|nine|ten) of "
                     r"(diamonds|hearts|spades|clubs)$"),
    "ru": re.compile(r"^(туз|валет|дама|король|шестёрка|семёрка|восьмёрка|девятка|десятка) "
                     r"(бубён|червей|пик|треф)$"),
}
LABELS = {
    "en": {"bank": "Bank", "money": "Your money", "stake": "Stake", "mine": "Your points",
           "banks": "Bank's points", "give": "Give", "enough": "Be enough", "begin": "Begin",
           "back": "card face down"},
    "ru": {"bank": "Банк", "money": "Ваши деньги", "stake": "Ставка", "mine": "Ваши очки",
           "banks": "Очки банка", "give": "Давай", "enough": "Хватит", "begin": "Сдать",
           "back": "карта рубашкой вверх"},
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("waited in vain for " + what)


def shot(name):
    subprocess.run(["import", "-window", "root", f"{OUT}/{name}.png"], check=True)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Twenty-One":
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(name_test):
    app = game()
    if app is None:
        return None
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and showing(frame) and name_test(frame.name):
            return frame
    return None


def heard(frame):
    """What a screen reader can reach on a window: (role, name, top) of every showing control."""
    return [(n.getRoleName(), n.name, n.queryComponent().getExtents(pyatspi.WINDOW_COORDS).y)
            for n in descendants(frame) if showing(n)]


def number_after(frame, label):
    pattern = re.compile("^" + re.escape(label) + r" (-?\d+)$")
    for role, name, _ in heard(frame):
        match = pattern.match(name)
        if role == "label" and match:
            return int(match.group(1))
    fail(f"no label reads {label!r} and a number: {heard(frame)}")


def press(frame, caption):
    for node in descendants(frame):
        if node.getRoleName() == "push button" and node.name == caption and showing(node):
            node.queryAction().doAction(0)
            return
    fail(f"no button {caption!r} to press")


def cards(frame, language):
    """The face-up cards by their rows on the table, top to bottom."""
    rows = {}
    for role, name, top in heard(frame):
        if CARD[language].match(name):
            if role != "image":
                fail(f"the card {name!r} is a {role}, not an image")
            rows.setdefault(top, []).append(name)
    return [rows[top] for top in sorted(rows)]


def play_a_round(table, language, bank, money, stake):
    words = LABELS[language]
    for label, expected in ((words["bank"], bank), (words["money"], money),
                            (words["stake"], stake)):
        value = number_after(table, label)
        if value != expected:
            fail(f"{label!r} reads {value}, the table holds {expected}")
    # A new round fans the face-down cards back in one by one.
    wait_for(f"a face-down card read as {words['back']!r}",
             lambda: any(role == "image" and name == words["back"]
                         for role, name, _ in heard(table)))

    press(table, words["give"])
    # The first press deals the player's card and, half a second later, the open card.
    wait_for("the open card and the buttons back", lambda: press_ready(table, words["enough"]))
    mine = number_after(table, words["mine"])
    rows = cards(table, language)
    if len(rows) < 2:
        fail(f"cards on the table: {rows}")
    players = rows[-1]  # the player's row is the lowest
    if mine != sum(POINTS[name.split()[0]] for name in players):
        fail(f"{words['mine']!r} reads {mine} for the cards {players}")
    shot(f"reader-{language}-dealt")

    press(table, words["enough"])
    wait_for("the end of the bank's turn", lambda: press_ready(table, words["begin"]), 30)
    shot(f"reader-{language}-round")
    number_after(table, words["banks"])
    bank_after = number_after(table, words["bank"])
    money_after = number_after(table, words["money"])
    # Two aces double the stake, so the stake read now is what changed hands.
    stake_after = number_after(table, words["stake"])
    if bank_after + money_after != bank + money or abs(bank_after - bank) != stake_after:
        fail(f"after the round the bank reads {bank_after}, the player {money_after} and the "
             f"stake {stake_after}")
    print(f"{language}: cards {rows}, points {mine}, bank {bank_after}, money {money_after}")
    return bank_after, money_after


def press_ready(frame, caption):
    return any(role == "push button" and name == caption for role, name, _ in heard(frame))


def main():
    wait_for("the title window", lambda: window(lambda name: name == "Twenty-One"))
    shot("reader-title")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    table = wait_for("the table", lambda: window(lambda name: "Blackjack" in name))
    if window(lambda name: name == "Twenty-One") is not None:
        fail("the title window is still read after Enter")
    bank, money = play_a_round(table, "en", 100, 100, 10)

    language = next((n for n in descendants(table)
                     if n.getRoleName() == "menu item" and n.name == "Russian"), None)
    if language is None:
        fail("no menu item 'Russian'")
    language.queryAction().doAction(0)
    table = wait_for("the table in Russian", lambda: window(lambda name: "Двадцать одно" in name))
    press(table, LABELS["ru"]["begin"])
    wait_for("a new round", lambda: press_ready(table, LABELS["ru"]["give"]))
    play_a_round(table, "ru", bank, money, number_after(table, LABELS["ru"]["stake"]))


main()
