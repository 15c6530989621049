<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About this really bad game...</source>
        <extracomment>The credits&apos; title. The game mocks itself throughout the credits. At most as wide as the English: the title bar holds no more (246 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Über dieses miese Spiel&#xa0;…</translation>
    </message>
    <message>
        <source>Morvath Version .01</source>
        <translation>Morvath Version .01</translation>
    </message>
    <message>
        <source>This game was the bad idea of: the Morvath developers</source>
        <translation>Die schlechte Idee hatten: die Morvath-Entwickler</translation>
    </message>
    <message>
        <source>This game was also made by that same person.</source>
        <extracomment>The line below &quot;the bad idea of&quot;: the one who had the idea also built the game.</extracomment>
        <translation>Umgesetzt hat das Spiel auch dieselbe Person.</translation>
    </message>
    <message>
        <source>If you have any suggestions, comments, or would just like to flame me for making this game direct it to: the project&apos;s issue tracker</source>
        <extracomment>Where to send suggestions: the project&apos;s issue tracker, named at the end.</extracomment>
        <translation>Wer Vorschläge oder Kommentare hat oder mich für dieses Spiel einfach beschimpfen will, wende sich an den Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>Oh, and thank you for actually reading this and for playing the game.</source>
        <translation>Ach ja, und danke, dass du das hier tatsächlich liest und das Spiel spielst.</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>Erstellt mit C++ und Qt</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CombatForm</name>
    <message>
        <source>Encounter</source>
        <extracomment>The title of the fight screen: the title bar holds about 20 letters (192 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <extracomment>A button: attack the monster this round. Its neighbour is &quot;&amp;Run&quot;. Room: 57 px of the screens&apos; narrow 8-point type, about 13 characters.</extracomment>
        <translation>&amp;Angreifen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>A button: try to run away from the fight. Its neighbour is &quot;&amp;Attack&quot;. Room: 41 px of the screens&apos; narrow 8-point type, about 9 characters.</extracomment>
        <translation>&amp;Fliehen</translation>
    </message>
    <message>
        <source>Creatrue: %1</source>
        <extracomment>The monster&apos;s name follows. &quot;Creatrue&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Kreatur: %1</translation>
    </message>
    <message>
        <source>You miss.</source>
        <extracomment>The player&apos;s attack this round did not hit the monster. Room: 129 px of the screens&apos; narrow 8-point type, about 29 characters.</extracomment>
        <translation>Du triffst nicht.</translation>
    </message>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>%1 is the monster as the one killed, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>Du hast %1 getötet.</translation>
    </message>
    <message>
        <source>You hit.</source>
        <extracomment>The player&apos;s attack this round hit the monster. Room: 129 px of the screens&apos; narrow 8-point type, about 29 characters.</extracomment>
        <translation>Du triffst.</translation>
    </message>
    <message>
        <source>You have escaped.</source>
        <extracomment>The player got away from the fight.</extracomment>
        <translation>Du bist entkommen.</translation>
    </message>
    <message>
        <source>You fail to run.</source>
        <extracomment>The player tried to run away this round and could not. Room: 129 px of the screens&apos; narrow 8-point type, about 29 characters.</extracomment>
        <translation>Die Flucht misslingt.</translation>
    </message>
    <message>
        <source>You are missed.</source>
        <extracomment>The monster&apos;s attack this round did not hit the player. Room: 121 px of the screens&apos; narrow 8-point type, about 27 characters.</extracomment>
        <translation>Du weichst aus.</translation>
    </message>
    <message>
        <source>You have been killed by the %1.</source>
        <extracomment>%1 is the monster as the killer, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>%1 hat dich getötet.</translation>
    </message>
    <message>
        <source>You are hit.</source>
        <extracomment>The monster&apos;s attack this round hit the player. Room: 121 px of the screens&apos; narrow 8-point type, about 27 characters.</extracomment>
        <translation>Du steckst einen Treffer ein.</translation>
    </message>
    <message>
        <source>Creatrue: %1.</source>
        <extracomment>Said aloud before the player&apos;s values: %1 is the monster&apos;s name, as after &quot;Creatrue: &quot;. &quot;Creatrue&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Kreatur: %1.</translation>
    </message>
    <message>
        <source>%1 %2 Health: %3 of %4.</source>
        <extracomment>A round of a fight, said aloud: %1 is the player&apos;s result (&quot;You miss.&quot;), %2 the monster&apos;s (&quot;You are hit.&quot;), %3 the health now, %4 the most health there can be.</extracomment>
        <translation>%1 %2 Leben: %3 von %4.</translation>
    </message>
    <message>
        <source>You: level %1, health %2 of %3, gold %4.</source>
        <extracomment>Said aloud after the monster&apos;s name: %1 is the player&apos;s level, %2 the health now, %3 the most health there can be, %4 the gold.</extracomment>
        <translation>Du: Stufe %1, Leben %2 von %3, Gold %4.</translation>
    </message>
    <message>
        <source>+%1 gold, +%2 experience. Gold: %3.</source>
        <extracomment>Said aloud after a kill: %1 is the gold the monster had, %2 its experience, %3 the gold now.</extracomment>
        <translation>+%1 Gold, +%2 Erfahrung. Gold: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small fantasy role-playing game: slay the Red Dragon, the Lich and the Giant Toad
so the town lets you go home. The saved game is save.fil in the current folder.</source>
        <extracomment>--help&apos;s description of the game. Keep the line break where a line would pass 80 characters.</extracomment>
        <translation>Ein kleines Fantasy-Rollenspiel: Erschlage den Roten Drachen, den Lich und die
Riesenkröte, damit dich die Stadt heimkehren lässt. Der Spielstand liegt in
save.fil im aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help&apos;s line for --help.</extracomment>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help&apos;s line for --version.</extracomment>
        <translation>Zeigt Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Keep the saved game in $XDG_DATA_HOME/morvath (by default ~/.local/share/morvath), made when missing, as the application menu starts the game.</source>
        <extracomment>--help&apos;s line for --data-folder, wrapped by the program. Keep $XDG_DATA_HOME/morvath and ~/.local/share/morvath as they are.</extracomment>
        <translation>Legt den Spielstand in $XDG_DATA_HOME/morvath ab (vorgegeben ist ~/.local/share/morvath; der Ordner wird angelegt, wenn er fehlt), wie beim Start aus dem Anwendungsmenü.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is an argument the game does not take, as typed.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Crypt</source>
        <extracomment>The window&apos;s title: the title bar holds about 19 letters (186 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Gruft</translation>
    </message>
    <message>
        <source>Fight &amp;Lich</source>
        <extracomment>A button: fight the Lich, the Crypt&apos;s boss. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>&amp;Lich stellen</translation>
    </message>
    <message>
        <source>&amp;Open Coffin</source>
        <extracomment>A button: open one of the Crypt&apos;s coffins. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>Sarg ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>A button: search the Crypt for whatever is there.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Crypt for the travel chooser.</extracomment>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Du hast nichts Interessantes gefunden.</translation>
    </message>
    <message>
        <source>Inside the coffin was a skeleton<byte value="xd"/>who rises and attacks you.</source>
        <extracomment>The box shows two lines, broken at <byte value="xd"/>.</extracomment>
        <translation>Im Sarg liegt ein Skelett,<byte value="xd"/>das sich erhebt und dich angreift.</translation>
    </message>
    <message>
        <source>The coffin was empty.</source>
        <translation>Der Sarg war leer.</translation>
    </message>
    <message>
        <source>The Lich is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Der Lich ist schon tot.</translation>
    </message>
    <message numerus="yes">
        <source>You found %n.</source>
        <extracomment>%n gold coins the player finds and looks at (they are not picked up, and the Gold line stays the same). Say the number and no more, as the English does: naming the coins reads as a gain.</extracomment>
        <translation>
            <numerusform>Du hast %n gefunden.</numerusform>
            <numerusform>Du hast %n gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The coffin was trapped and you lost %n health.</source>
        <extracomment>%n is the health (hit points) lost, 1 to 3.</extracomment>
        <translation>
            <numerusform>Der Sarg war mit einer Falle gesichert. Du verlierst %n Lebenspunkt.</numerusform>
            <numerusform>Der Sarg war mit einer Falle gesichert. Du verlierst %n Lebenspunkte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Death</name>
    <message>
        <source>You have died.</source>
        <translation>Du bist gestorben.</translation>
    </message>
</context>
<context>
    <name>EndForm</name>
    <message>
        <source>The End</source>
        <extracomment>The window&apos;s title: the title bar holds about 9 letters (85 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Das Ende</translation>
    </message>
    <message>
        <source>After defeating the three creatures and returning to the town.  The people finally open the gates and let you continue your journey back home.</source>
        <translation>Die drei Kreaturen sind besiegt, du kehrst in die Stadt zurück. Endlich öffnen die Leute die Tore und lassen dich heimwärts ziehen.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>Game Over</source>
        <extracomment>The window&apos;s title: the title bar holds about 13 letters (127 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>You have died and your quest is a failure.</source>
        <translation>Du bist tot, deine Quest ist gescheitert.</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <extracomment>A button: go on from the saved game.</extracomment>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>A button: start a new game.</extracomment>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A button: end the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kill the Dragon, the Lich and the Giant Toad, then go home from the Inn.

Tab, Shift+Tab: the next or the previous control.
Arrow keys: the next choice in a group of options.
Space: press the button or tick the box that has the focus.
Enter: press the button drawn as the default.
Esc: leave or cancel.
Alt and the underlined letter: press that control.
F1: this help.
F2: say the level, the health and the gold.
Ctrl+plus, Ctrl+minus: larger or smaller screens and text.
Ctrl+0: the designed size.</source>
        <extracomment>The help that F1 shows, read aloud by a screen reader. The first line is the goal of the game; then each line names keys, a colon, and what they do. Keep the key names as the player&apos;s keyboard labels them.</extracomment>
        <translation>Töte den Drachen, den Lich und die Riesenkröte, dann kehre vom Gasthaus aus heim.

Tab, Umschalt+Tab: zum nächsten oder vorigen Element.
Pfeiltasten: zur nächsten Option einer Gruppe.
Leertaste: die Schaltfläche drücken oder das Kästchen ankreuzen, das den Fokus hat.
Eingabetaste: die hervorgehobene Schaltfläche drücken.
Esc: verlassen oder abbrechen.
Alt und der unterstrichene Buchstabe: dieses Element betätigen.
F1: diese Hilfe.
F2: Stufe, Leben und Gold vorlesen.
Strg+Plus, Strg+Minus: Fenster und Schrift größer oder kleiner.
Strg+0: wieder die ursprüngliche Größe.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A line of the help: %1 is an access key (&quot;Alt+S&quot;), %2 the control it presses.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1: %2 or %3, which share the key: it moves between them, Space presses the one reached.</source>
        <extracomment>A line of the help: %1 is an access key (&quot;Alt+L&quot;) that two controls share, %2 and %3 the controls. The key moves the focus between them and presses neither.</extracomment>
        <translation>%1: %2 oder %3, die sich die Taste teilen. Sie wechselt nur zwischen beiden, die Leertaste drückt das erreichte Element.</translation>
    </message>
    <message>
        <source>the %1 menu, %2</source>
        <extracomment>A menu in the help&apos;s list of menus: %1 is its name, %2 the key that opens it (&quot;Alt+F&quot;).</extracomment>
        <translation>das Menü %1, %2</translation>
    </message>
    <message>
        <source>Menus: %1. F10 opens the menu bar.</source>
        <extracomment>A line of the help: %1 lists the screen&apos;s menus with their keys.</extracomment>
        <translation>Menüs: %1. F10 öffnet die Menüleiste.</translation>
    </message>
    <message>
        <source>Enter presses only a focused button, and Esc does nothing here: Tab to the button you want.</source>
        <extracomment>A line of the help on a screen with neither a default nor a cancel button (the Store).</extracomment>
        <translation>Die Eingabetaste drückt hier nur die Schaltfläche mit dem Fokus, und Esc tut nichts: Gehe mit Tab zur gewünschten Schaltfläche.</translation>
    </message>
    <message>
        <source>Enter presses only a focused button here: no button is the default.</source>
        <extracomment>A line of the help on a screen with no default button.</extracomment>
        <translation>Die Eingabetaste drückt hier nur die Schaltfläche mit dem Fokus: Keine ist hervorgehoben.</translation>
    </message>
    <message>
        <source>Esc does nothing here.</source>
        <extracomment>A line of the help on a screen with no cancel button.</extracomment>
        <translation>Esc tut hier nichts.</translation>
    </message>
    <message>
        <source>Not pressed: another control shares this key. Space presses this one.</source>
        <extracomment>Said aloud when an access key that two controls share has moved the focus to one of them.</extracomment>
        <translation>Nicht gedrückt: Ein anderes Element hat dieselbe Taste. Die Leertaste drückt dieses.</translation>
    </message>
    <message>
        <source>On this screen, %1:</source>
        <extracomment>The heading of the help&apos;s lines about the screen the player is on; its name follows.</extracomment>
        <translation>In diesem Fenster (%1):</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Said aloud when a menu opens: %1 is its name (&quot;File&quot;).</extracomment>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two menus in the help&apos;s list of menus (French: a no-break space before &quot;;&quot;).</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Inn</name>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>A quest line: %1 is &quot;Dragon&quot;, &quot;Lich&quot; or &quot;Toad&quot; as translated here, with its article.</extracomment>
        <translation>Du hast %1 getötet.</translation>
    </message>
    <message>
        <source>You must kill the %1.</source>
        <extracomment>A quest line: %1 is &quot;Dragon&quot;, &quot;Lich&quot; or &quot;Toad&quot; as translated here, with its article.</extracomment>
        <translation>Du musst %1 töten.</translation>
    </message>
    <message>
        <source>Inn</source>
        <extracomment>The window&apos;s title: the title bar holds about 12 letters (114 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Gasthaus</translation>
    </message>
    <message>
        <source>Rest?</source>
        <extracomment>The frame with the price of a night and the Yes and No options. The frame&apos;s title: 80 px of the screens&apos; narrow 8-point type, about 18 characters.
----------
The Yes and No options&apos; group name, read by a screen reader: the same question as the frame&apos;s.</extracomment>
        <translation>Übernachten?</translation>
    </message>
    <message>
        <source>10 Gp/night</source>
        <extracomment>The price of a night: 10 gold pieces. Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters. A longer price wraps onto the Yes option.</extracomment>
        <translation>10 Gold/Nacht</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An option, the answer to &quot;Rest?&quot;: rest for the night when Ok is pressed.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An option, the answer to &quot;Rest?&quot;: do not rest.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <extracomment>The frame with the three lines saying which creatures are dead.</extracomment>
        <translation>Questfortschritt</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <extracomment>A button, enabled once the three creatures are dead: leave the town for home, which ends the game.</extracomment>
        <translation>&amp;Heimkehren</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>The Red Dragon in the quest lines, with the article &quot;You must kill the %1.&quot; needs.</extracomment>
        <translation>den Drachen</translation>
    </message>
    <message>
        <source>Lich</source>
        <extracomment>The Lich in the quest lines, with the article &quot;You must kill the %1.&quot; needs.</extracomment>
        <translation>den Lich</translation>
    </message>
    <message>
        <source>Toad</source>
        <extracomment>The Giant Toad in the quest lines, with the article &quot;You must kill the %1.&quot; needs.</extracomment>
        <translation>die Riesenkröte</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Du hast nicht genug Gold!</translation>
    </message>
    <message numerus="yes">
        <source>A rest costs %n gold pieces a night.</source>
        <extracomment>Said aloud, in words: %n is the price of a night in gold pieces (always 10).</extracomment>
        <translation>
            <numerusform>Eine Nacht kostet %n Goldstück.</numerusform>
            <numerusform>Eine Nacht kostet %n Goldstücke.</numerusform>
        </translation>
    </message>
    <message>
        <source>10 gold pieces a night</source>
        <extracomment>&quot;10 Gp/night&quot; as a screen reader says it, in words.</extracomment>
        <translation>10 Goldstücke pro Nacht</translation>
    </message>
    <message>
        <source>The quest is done: a new button, Go Home, ends the game.</source>
        <extracomment>Said aloud at the Inn once the three creatures are dead: the &quot;Go &amp;Home&quot; button is enabled.</extracomment>
        <translation>Die Quest ist erfüllt: Eine neue Schaltfläche, Heimkehren, beendet das Spiel.</translation>
    </message>
    <message>
        <source>You rest for the night. Health: %1 of %2. Gold: %3.</source>
        <extracomment>Said aloud after a night at the Inn: %1 is the health now, %2 the most there can be, %3 the gold left.</extracomment>
        <translation>Du übernachtest im Gasthaus. Leben: %1 von %2. Gold: %3.</translation>
    </message>
    <message>
        <source>You did not rest.</source>
        <extracomment>Said aloud when Ok leaves the Inn with &quot;No&quot; chosen.</extracomment>
        <translation>Du hast nicht übernachtet.</translation>
    </message>
</context>
<context>
    <name>Monster</name>
    <message>
        <source>Orc</source>
        <comment>alone</comment>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the one killed, with its article</comment>
        <translation>den Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the killer, with its article</comment>
        <translation>Der Ork</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>alone</comment>
        <translation>Troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the one killed, with its article</comment>
        <translation>den Troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the killer, with its article</comment>
        <translation>Der Troll</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>alone</comment>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the one killed, with its article</comment>
        <translation>den Zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the killer, with its article</comment>
        <translation>Der Zombie</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>alone</comment>
        <translation>Riesenkröte</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the one killed, with its article</comment>
        <translation>die Riesenkröte</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the killer, with its article</comment>
        <translation>Die Riesenkröte</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>alone</comment>
        <translation>Lich</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the one killed, with its article</comment>
        <translation>den Lich</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the killer, with its article</comment>
        <translation>Der Lich</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>alone</comment>
        <translation>Roter Drache</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the one killed, with its article</comment>
        <translation>den Roten Drachen</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the killer, with its article</comment>
        <translation>Der Rote Drache</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>alone</comment>
        <translation>Irrer Zwerg</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the one killed, with its article</comment>
        <translation>den irren Zwerg</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the killer, with its article</comment>
        <translation>Der irre Zwerg</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>alone</comment>
        <translation>Fledermaus</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the one killed, with its article</comment>
        <translation>die Fledermaus</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the killer, with its article</comment>
        <translation>Die Fledermaus</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>alone</comment>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the one killed, with its article</comment>
        <translation>das Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the killer, with its article</comment>
        <translation>Das Skelett</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>alone</comment>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the one killed, with its article</comment>
        <translation>den Goblin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the killer, with its article</comment>
        <translation>Der Goblin</translation>
    </message>
</context>
<context>
    <name>Mountain</name>
    <message>
        <source>Mountain</source>
        <extracomment>The window&apos;s title: the title bar holds about 20 letters (193 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Berg</translation>
    </message>
    <message>
        <source>&amp;Mine Cave</source>
        <extracomment>A button: dig in the Mountain&apos;s mine (a cave) for gold, at the risk of a cave-in. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>Nach Gold &amp;graben</translation>
    </message>
    <message>
        <source>Fight &amp;Dragon</source>
        <extracomment>A button: fight the Red Dragon, the Mountain&apos;s boss. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>&amp;Drachen stellen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Mountain for the travel chooser.</extracomment>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>A button: search the Mountain for whatever is there.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>You find nothing of interest.</source>
        <translation>Du findest nichts Interessantes.</translation>
    </message>
    <message>
        <source>You found 1,000 Gold!</source>
        <translation>Du hast 1000 Gold gefunden!</translation>
    </message>
    <message>
        <source>You die in a cavein.</source>
        <extracomment>&quot;cavein&quot; is how the English game spells a cave-in; do not copy it.</extracomment>
        <translation>Du stirbst beim Einsturz der Mine.</translation>
    </message>
    <message>
        <source>You find nothing in the mines.</source>
        <extracomment>After the &quot;&amp;Mine Cave&quot; button: the mine held nothing this time.</extracomment>
        <translation>Du findest nichts in der Mine.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name and &quot;[options]&quot;.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>In the usage line: where the options go.</extracomment>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s list of options.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>The heading of --help&apos;s list of arguments (only the test programs take any).</extracomment>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is the option as typed, without its dashes.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>An error on the command line: %1 lists the options as typed, without their dashes.</extracomment>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is an option that takes a value, given none.</extracomment>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is an option that takes no value, given one (&quot;--help=x&quot;).</extracomment>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Keine Berechtigung, %1 zu lesen.</translation>
    </message>
    <message>
        <source>You are not allowed to write to %1.</source>
        <translation>Keine Berechtigung, in %1 zu schreiben.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk.</source>
        <translation>%1 liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für %1.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder to save in.</source>
        <translation>Weder XDG_DATA_HOME noch HOME nennt einen Ordner zum Speichern.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s own words for what went wrong.</extracomment>
        <translation>%1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is too large to be replaced by a saved game.</source>
        <extracomment>%1 is the saved game&apos;s file, which holds far more than a saved game.</extracomment>
        <translation>%1 ist zu groß, um durch einen Spielstand ersetzt zu werden.</translation>
    </message>
    <message>
        <source>&apos;</source>
        <extracomment>The apostrophe your language&apos;s texts are written with (French: ’). The system&apos;s own words for a failure, shown after the game&apos;s, take it in place of their straight one.</extracomment>
        <translation>’</translation>
    </message>
</context>
<context>
    <name>StatsScreen</name>
    <message>
        <source>Stats</source>
        <extracomment>The frame around the level, health and gold lines.</extracomment>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Level: %1. Health: %2 of %3. Gold: %4.</source>
        <extracomment>Said aloud: %1 is the level, %2 the health now, %3 the most health there can be, %4 the gold.</extracomment>
        <translation>Stufe: %1. Leben: %2 von %3. Gold: %4.</translation>
    </message>
    <message>
        <source>Health: %1 of %2</source>
        <extracomment>The health line as a screen reader says it: %1 is the health now, %2 the most there can be.</extracomment>
        <translation>Leben: %1 von %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store</source>
        <extracomment>The window&apos;s title: the title bar holds about 13 letters (128 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>The frame around the weapon, armor and gold lines.</extracomment>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>The frame with the two check boxes: what to buy a better one of.</extracomment>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Armor</source>
        <extracomment>A check box: buy better armor.</extracomment>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Weapon</source>
        <extracomment>A check box: buy a better weapon.</extracomment>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>The frame around the price of what is ticked.</extracomment>
        <translation>Preis</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>AC: %1</source>
        <extracomment>The armor class: the lower, the better.</extracomment>
        <translation>RK: %1</translation>
    </message>
    <message>
        <source>Damage: 1-%1</source>
        <extracomment>The weapon deals 1 to %1 damage.</extracomment>
        <translation>Schaden: 1–%1</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Du hast nicht genug Gold!</translation>
    </message>
    <message>
        <source>You bought a better weapon and better armor. Gold: %1.</source>
        <extracomment>Said aloud after a purchase: %1 is the gold left.</extracomment>
        <translation>Du hast eine bessere Waffe und eine bessere Rüstung gekauft. Gold: %1.</translation>
    </message>
    <message>
        <source>You bought a better weapon. Gold: %1.</source>
        <extracomment>Said aloud after a purchase: %1 is the gold left.</extracomment>
        <translation>Du hast eine bessere Waffe gekauft. Gold: %1.</translation>
    </message>
    <message>
        <source>You bought better armor. Gold: %1.</source>
        <extracomment>Said aloud after a purchase: %1 is the gold left.</extracomment>
        <translation>Du hast eine bessere Rüstung gekauft. Gold: %1.</translation>
    </message>
    <message>
        <source>Weapon damage: 1 to %1. Armor class: %2. Gold: %3. Cost of what is ticked: %4.</source>
        <extracomment>Said aloud, in words, not abbreviations: the weapon deals 1 to %1 damage, %2 is the armor class (the lower, the better), %3 the gold, %4 the price of what is ticked.</extracomment>
        <translation>Waffenschaden: 1 bis %1. Rüstungsklasse: %2. Gold: %3. Preis der Auswahl: %4.</translation>
    </message>
    <message>
        <source>Armor class: %1</source>
        <extracomment>&quot;AC: %1&quot; as a screen reader says it, in words.</extracomment>
        <translation>Rüstungsklasse: %1</translation>
    </message>
    <message>
        <source>Damage: 1 to %1</source>
        <extracomment>&quot;Damage: 1-%1&quot; as a screen reader says it, in words.</extracomment>
        <translation>Schaden: 1 bis %1</translation>
    </message>
    <message>
        <source>%1, %2 gold</source>
        <extracomment>A check box as a screen reader names it: %1 is &quot;Armor&quot; or &quot;Weapon&quot;, %2 its price in gold.</extracomment>
        <translation>%1, %2 Gold</translation>
    </message>
    <message>
        <source>%1, ticked. Cost: %2 gold.</source>
        <extracomment>Said aloud when a Store check box is ticked: %1 is &quot;Armor&quot; or &quot;Weapon&quot;, %2 the cost of all that is ticked.</extracomment>
        <translation>%1, angekreuzt. Preis: %2 Gold.</translation>
    </message>
    <message>
        <source>%1, not ticked. Cost: %2 gold.</source>
        <extracomment>Said aloud when a Store check box is unticked: %1 is &quot;Armor&quot; or &quot;Weapon&quot;, %2 the cost of all that is ticked.</extracomment>
        <translation>%1, nicht angekreuzt. Preis: %2 Gold.</translation>
    </message>
    <message>
        <source>Your weapon now deals 1 to %1 damage.</source>
        <extracomment>Said aloud after buying a weapon: the new weapon deals 1 to %1 damage.</extracomment>
        <translation>Deine Waffe richtet jetzt 1 bis %1 Schaden an.</translation>
    </message>
    <message>
        <source>Your armor class is now %1.</source>
        <extracomment>Said aloud after buying armor: %1 is the new armor class (the lower, the better).</extracomment>
        <translation>Deine Rüstungsklasse ist jetzt %1.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Story</source>
        <extracomment>The window&apos;s title: the title bar holds about 24 letters (229 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>You are a knight from a far off land.  You are currently traveling back to your kingdom after a long war.  But on your way home you have run across a town which is  being terrorized by a Dragon in the mountains, a Lich in the crypts and a Giant Toad in the swamp.  The people refuse to open the gates to let you go home unless you defeat the creatures for them.</source>
        <translation>Du bist ein Ritter aus einem fernen Land und nach einem langen Krieg auf dem Heimweg in dein Königreich. Doch unterwegs bist du auf eine Stadt gestoßen, die von einem Drachen in den Bergen, einem Lich in den Grüften und einer Riesenkröte im Sumpf heimgesucht wird. Die Leute öffnen dir die Tore für den Heimweg erst, wenn du die Kreaturen für sie besiegt hast.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Swamp</name>
    <message>
        <source>Swamp</source>
        <extracomment>The window&apos;s title: the title bar holds about 24 letters (227 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Fight &amp;Toad</source>
        <extracomment>A button: fight the Giant Toad, the Swamp&apos;s boss. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>&amp;Kröte stellen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Swamp for the travel chooser.</extracomment>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>A button: search the Swamp for whatever is there.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Drink</source>
        <extracomment>A button: drink from the strange pool.</extracomment>
        <translation>&amp;Trinken</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The frame around the pool&apos;s description and its Drink button.</extracomment>
        <translation>Tümpel</translation>
    </message>
    <message>
        <source>Inside the swamp you see a strange pool of water.</source>
        <translation>Im Sumpf siehst du einen seltsamen Tümpel.</translation>
    </message>
    <message>
        <source>The water made you feel sick.</source>
        <translation>Vom Wasser ist dir übel geworden.</translation>
    </message>
    <message>
        <source>The water tasted fine.</source>
        <translation>Das Wasser schmeckte gut.</translation>
    </message>
    <message>
        <source>The water made you feel better.</source>
        <translation>Das Wasser hat dir gutgetan.</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Du hast nichts Interessantes gefunden.</translation>
    </message>
    <message>
        <source>The Giant Toad is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Die Riesenkröte ist schon tot.</translation>
    </message>
</context>
<context>
    <name>Temple</name>
    <message>
        <source>Temple</source>
        <extracomment>The window&apos;s title: the title bar holds about 12 letters (114 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Experience</source>
        <extracomment>The frame with the experience the player has and the experience the next level needs.</extracomment>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Exp Needed:</source>
        <extracomment>Above the experience the next level needs (a number, on the line below). Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters.</extracomment>
        <translation>Benötigt:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the game (the one saved game).</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>A button: load the saved game.</extracomment>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Temple for the Town.</extracomment>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <extracomment>A button: the player trains for the next level.</extracomment>
        <translation>&amp;Trainieren</translation>
    </message>
    <message>
        <source>Experience: %1. Experience needed: %2.</source>
        <extracomment>Said aloud: %1 is the experience the player has, %2 the experience the next level needs.</extracomment>
        <translation>Erfahrung: %1. Benötigte Erfahrung: %2.</translation>
    </message>
    <message>
        <source>You need more experience!</source>
        <translation>Du brauchst mehr Erfahrung!</translation>
    </message>
    <message>
        <source>You are now level %1.</source>
        <extracomment>Said aloud after training: %1 is the new level.</extracomment>
        <translation>Du hast Stufe %1 erreicht.</translation>
    </message>
    <message>
        <source>The game was saved.</source>
        <translation>Das Spiel wurde gespeichert.</translation>
    </message>
    <message>
        <source>Experience needed:</source>
        <extracomment>&quot;Exp Needed:&quot; as a screen reader says it, in words.</extracomment>
        <translation>Benötigte Erfahrung:</translation>
    </message>
    <message>
        <source>Game loaded.</source>
        <extracomment>Said aloud after the saved game was loaded; the loaded values follow.</extracomment>
        <translation>Das Spiel wurde geladen.</translation>
    </message>
</context>
<context>
    <name>ThisPublic</name>
    <message>
        <source>There is no saved game.</source>
        <translation>Kein Spielstand vorhanden.</translation>
    </message>
    <message>
        <source>The saved game is damaged and was not loaded.</source>
        <translation>Der Spielstand ist beschädigt und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Health: %1/%2</source>
        <extracomment>%1 is the most health there can be, %2 the health now.</extracomment>
        <translation>Leben: %1/%2</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>The Stats frame&apos;s gold line.</extracomment>
        <translation>Gold: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The Stats frame&apos;s level line.</extracomment>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <translation>Der Spielstand konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your game cannot be saved this time.</source>
        <extracomment>Shown once when the game starts, followed by why: the game goes on, but cannot save.</extracomment>
        <translation>In dieser Sitzung kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The file that could not be loaded is kept as %1.</source>
        <extracomment>Shown after a save, %1 being the path of a file that was at the save&apos;s place and could not be loaded: it was not overwritten but renamed.</extracomment>
        <translation>Die Datei, die nicht geladen werden konnte, wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>New Game</source>
        <extracomment>A button: start a new game. Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>A button: load the saved game. Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters.</extracomment>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Story</source>
        <extracomment>A button: read the game&apos;s story.</extracomment>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s item: end the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>The Help menu&apos;s item: opens the credits.</extracomment>
        <translation>Ü&amp;ber&#xa0;…</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Town</source>
        <extracomment>The window&apos;s title: the title bar holds about 20 letters (192 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <extracomment>A button: go to the shop that sells better weapons and armor. Not &quot;Load&quot; (the Temple&apos;s).</extracomment>
        <translation>&amp;Händler</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Town for the travel chooser (the Crypt, the Mountain, the Swamp). Not the File menu&apos;s &quot;&amp;Quit&quot;, which ends the game.</extracomment>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Temple</source>
        <extracomment>A button: go to the Temple (training, saving and loading).</extracomment>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>&amp;Inn</source>
        <extracomment>A button: go to the Inn (a night&apos;s rest and the quest status).</extracomment>
        <translation>&amp;Gasthaus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s item: end the program (nothing is saved).</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Where</name>
    <message>
        <source>Where shall you go?</source>
        <extracomment>The travel chooser&apos;s title: the Town, the Swamp, the Crypt or the Mountain. At most as wide as the English: the title bar holds no more (171 px of DejaVu Sans Bold 11 pt).
----------
The places&apos; group name, read by a screen reader: the same question as the title.</extracomment>
        <translation>Wohin gehst du?</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Gruft</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>A button: go to the place chosen.</extracomment>
        <translation>&amp;Los</translation>
    </message>
</context>
</TS>
