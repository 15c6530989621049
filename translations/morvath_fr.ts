<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About this really bad game...</source>
        <extracomment>The credits&apos; title. The game mocks itself throughout the credits. At most as wide as the English: the title bar holds no more (246 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>À propos de ce jeu si nul…</translation>
    </message>
    <message>
        <source>Morvath Version .01</source>
        <translation>Morvath version .01</translation>
    </message>
    <message>
        <source>This game was the bad idea of: the Morvath developers</source>
        <translation>Mauvaise idée signée&#xa0;: les développeurs de Morvath</translation>
    </message>
    <message>
        <source>This game was also made by that same person.</source>
        <extracomment>The line below &quot;the bad idea of&quot;: the one who had the idea also built the game.</extracomment>
        <translation>Et réalisé par la même personne.</translation>
    </message>
    <message>
        <source>If you have any suggestions, comments, or would just like to flame me for making this game direct it to: the project&apos;s issue tracker</source>
        <extracomment>Where to send suggestions: the project&apos;s issue tracker, named at the end.</extracomment>
        <translation>Des suggestions, des remarques ou juste envie de m’incendier pour ce jeu&#xa0;? Rendez-vous sur le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>Oh, and thank you for actually reading this and for playing the game.</source>
        <translation>Ah, et merci d’avoir pris la peine de lire ceci, et d’avoir joué.</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>Réalisé avec C++ et Qt</translation>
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
        <translation>Combat</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <extracomment>A button: attack the monster this round. Its neighbour is &quot;&amp;Run&quot;. Room: 57 px of the screens&apos; narrow 8-point type, about 13 characters.</extracomment>
        <translation>&amp;Attaquer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>A button: try to run away from the fight. Its neighbour is &quot;&amp;Attack&quot;. Room: 41 px of the screens&apos; narrow 8-point type, about 9 characters.</extracomment>
        <translation>&amp;Fuir</translation>
    </message>
    <message>
        <source>Creatrue: %1</source>
        <extracomment>The monster&apos;s name follows. &quot;Creatrue&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Créature&#xa0;: %1</translation>
    </message>
    <message>
        <source>You miss.</source>
        <extracomment>The player&apos;s attack this round did not hit the monster. Room: 129 px of the screens&apos; narrow 8-point type, about 29 characters.</extracomment>
        <translation>Vous manquez votre coup.</translation>
    </message>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>%1 is the monster as the one killed, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>Vous avez tué %1.</translation>
    </message>
    <message>
        <source>You hit.</source>
        <extracomment>The player&apos;s attack this round hit the monster. Room: 129 px of the screens&apos; narrow 8-point type, about 29 characters.</extracomment>
        <translation>Vous touchez votre cible.</translation>
    </message>
    <message>
        <source>You have escaped.</source>
        <extracomment>The player got away from the fight.</extracomment>
        <translation>Vous vous êtes échappé.</translation>
    </message>
    <message>
        <source>You fail to run.</source>
        <extracomment>The player tried to run away this round and could not. Room: 129 px of the screens&apos; narrow 8-point type, about 29 characters.</extracomment>
        <translation>Votre fuite échoue.</translation>
    </message>
    <message>
        <source>You are missed.</source>
        <extracomment>The monster&apos;s attack this round did not hit the player. Room: 121 px of the screens&apos; narrow 8-point type, about 27 characters.</extracomment>
        <translation>Vous n’êtes pas touché.</translation>
    </message>
    <message>
        <source>You have been killed by the %1.</source>
        <extracomment>%1 is the monster as the killer, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>%1 vous a tué.</translation>
    </message>
    <message>
        <source>You are hit.</source>
        <extracomment>The monster&apos;s attack this round hit the player. Room: 121 px of the screens&apos; narrow 8-point type, about 27 characters.</extracomment>
        <translation>Vous êtes touché.</translation>
    </message>
    <message>
        <source>Creatrue: %1.</source>
        <extracomment>Said aloud before the player&apos;s values: %1 is the monster&apos;s name, as after &quot;Creatrue: &quot;. &quot;Creatrue&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Créature&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 %2 Health: %3 of %4.</source>
        <extracomment>A round of a fight, said aloud: %1 is the player&apos;s result (&quot;You miss.&quot;), %2 the monster&apos;s (&quot;You are hit.&quot;), %3 the health now, %4 the most health there can be.</extracomment>
        <translation>%1 %2 Santé&#xa0;: %3 sur %4.</translation>
    </message>
    <message>
        <source>You: level %1, health %2 of %3, gold %4.</source>
        <extracomment>Said aloud after the monster&apos;s name: %1 is the player&apos;s level, %2 the health now, %3 the most health there can be, %4 the gold.</extracomment>
        <translation>Vous&#xa0;: niveau %1, santé %2 sur %3, or %4.</translation>
    </message>
    <message>
        <source>+%1 gold, +%2 experience. Gold: %3.</source>
        <extracomment>Said aloud after a kill: %1 is the gold the monster had, %2 its experience, %3 the gold now.</extracomment>
        <translation>Or gagné&#xa0;: %1. Expérience gagnée&#xa0;: %2. Or&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small fantasy role-playing game: slay the Red Dragon, the Lich and the Giant Toad
so the town lets you go home. The saved game is save.fil in the current folder.</source>
        <extracomment>--help&apos;s description of the game. Keep the line break where a line would pass 80 characters.</extracomment>
        <translation>Un petit jeu de rôle fantastique&#xa0;: terrassez le dragon rouge, la liche et le
crapaud géant pour que la ville vous laisse rentrer chez vous. La partie est
sauvegardée dans save.fil, dans le dossier courant.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help&apos;s line for --help.</extracomment>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help&apos;s line for --version.</extracomment>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Keep the saved game in $XDG_DATA_HOME/morvath (by default ~/.local/share/morvath), made when missing, as the application menu starts the game.</source>
        <extracomment>--help&apos;s line for --data-folder, wrapped by the program. Keep $XDG_DATA_HOME/morvath and ~/.local/share/morvath as they are.</extracomment>
        <translation>Garde la partie sauvegardée dans $XDG_DATA_HOME/morvath (par défaut ~/.local/share/morvath, dossier créé s’il manque), comme au lancement depuis le menu des applications.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is an argument the game does not take, as typed.</extracomment>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Crypt</source>
        <extracomment>The window&apos;s title: the title bar holds about 19 letters (186 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Fight &amp;Lich</source>
        <extracomment>A button: fight the Lich, the Crypt&apos;s boss. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>Défier la &amp;liche</translation>
    </message>
    <message>
        <source>&amp;Open Coffin</source>
        <extracomment>A button: open one of the Crypt&apos;s coffins. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>&amp;Ouvrir un cercueil</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>A button: search the Crypt for whatever is there.</extracomment>
        <translation>&amp;Fouiller</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Crypt for the travel chooser.</extracomment>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Vous n’avez rien trouvé d’intéressant.</translation>
    </message>
    <message>
        <source>Inside the coffin was a skeleton<byte value="xd"/>who rises and attacks you.</source>
        <extracomment>The box shows two lines, broken at <byte value="xd"/>.</extracomment>
        <translation>Dans le cercueil gît un squelette<byte value="xd"/>qui se lève et vous attaque.</translation>
    </message>
    <message>
        <source>The coffin was empty.</source>
        <translation>Le cercueil était vide.</translation>
    </message>
    <message>
        <source>The Lich is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>La liche est déjà morte.</translation>
    </message>
    <message numerus="yes">
        <source>You found %n.</source>
        <extracomment>%n gold coins the player finds and looks at (they are not picked up, and the Gold line stays the same). Say the number and no more, as the English does: naming the coins reads as a gain.</extracomment>
        <translation>
            <numerusform>Vous avez trouvé %n.</numerusform>
            <numerusform>Vous avez trouvé %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The coffin was trapped and you lost %n health.</source>
        <extracomment>%n is the health (hit points) lost, 1 to 3.</extracomment>
        <translation>
            <numerusform>Le cercueil était piégé&#xa0;: vous perdez %n point de santé.</numerusform>
            <numerusform>Le cercueil était piégé&#xa0;: vous perdez %n points de santé.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Death</name>
    <message>
        <source>You have died.</source>
        <translation>Vous êtes mort.</translation>
    </message>
</context>
<context>
    <name>EndForm</name>
    <message>
        <source>The End</source>
        <extracomment>The window&apos;s title: the title bar holds about 9 letters (85 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>After defeating the three creatures and returning to the town.  The people finally open the gates and let you continue your journey back home.</source>
        <translation>Les trois créatures vaincues, vous revenez en ville. Les habitants ouvrent enfin les portes et vous laissent rentrer chez vous.</translation>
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
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>You have died and your quest is a failure.</source>
        <translation>Vous êtes mort et votre quête a échoué.</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <extracomment>A button: go on from the saved game.</extracomment>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>A button: start a new game.</extracomment>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>A button: end the program.</extracomment>
        <translation>&amp;Quitter</translation>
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
        <translation>Tuez le dragon, la liche et le crapaud géant, puis rentrez chez vous depuis l’auberge.

Tab, Maj+Tab&#xa0;: l’élément suivant ou précédent.
Flèches&#xa0;: le choix suivant dans un groupe d’options.
Espace&#xa0;: appuyer sur le bouton ou cocher la case qui a le focus.
Entrée&#xa0;: appuyer sur le bouton par défaut.
Échap&#xa0;: partir ou annuler.
Alt et la lettre soulignée&#xa0;: actionner cet élément.
F1&#xa0;: cette aide.
F2&#xa0;: lire le niveau, la santé et l’or.
Ctrl+plus, Ctrl+moins&#xa0;: fenêtres et texte plus grands ou plus petits.
Ctrl+0&#xa0;: la taille d’origine.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A line of the help: %1 is an access key (&quot;Alt+S&quot;), %2 the control it presses.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: %2 or %3, which share the key: it moves between them, Space presses the one reached.</source>
        <extracomment>A line of the help: %1 is an access key (&quot;Alt+L&quot;) that two controls share, %2 and %3 the controls. The key moves the focus between them and presses neither.</extracomment>
        <translation>%1&#xa0;: %2 ou %3, qui partagent cette touche&#xa0;: elle passe de l’un à l’autre, Espace actionne celui qu’elle a atteint.</translation>
    </message>
    <message>
        <source>the %1 menu, %2</source>
        <extracomment>A menu in the help&apos;s list of menus: %1 is its name, %2 the key that opens it (&quot;Alt+F&quot;).</extracomment>
        <translation>le menu %1, %2</translation>
    </message>
    <message>
        <source>Menus: %1. F10 opens the menu bar.</source>
        <extracomment>A line of the help: %1 lists the screen&apos;s menus with their keys.</extracomment>
        <translation>Menus&#xa0;: %1. F10 ouvre la barre de menus.</translation>
    </message>
    <message>
        <source>Enter presses only a focused button, and Esc does nothing here: Tab to the button you want.</source>
        <extracomment>A line of the help on a screen with neither a default nor a cancel button (the Store).</extracomment>
        <translation>Ici, Entrée n’actionne que le bouton qui a le focus et Échap ne fait rien&#xa0;: allez au bouton voulu avec Tab.</translation>
    </message>
    <message>
        <source>Enter presses only a focused button here: no button is the default.</source>
        <extracomment>A line of the help on a screen with no default button.</extracomment>
        <translation>Ici, Entrée n’actionne que le bouton qui a le focus&#xa0;: il n’y a pas de bouton par défaut.</translation>
    </message>
    <message>
        <source>Esc does nothing here.</source>
        <extracomment>A line of the help on a screen with no cancel button.</extracomment>
        <translation>Ici, Échap ne fait rien.</translation>
    </message>
    <message>
        <source>Not pressed: another control shares this key. Space presses this one.</source>
        <extracomment>Said aloud when an access key that two controls share has moved the focus to one of them.</extracomment>
        <translation>Rien n’est actionné&#xa0;: un autre élément partage cette touche. Espace actionne celui-ci.</translation>
    </message>
    <message>
        <source>On this screen, %1:</source>
        <extracomment>The heading of the help&apos;s lines about the screen the player is on; its name follows.</extracomment>
        <translation>Dans cette fenêtre (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <extracomment>Said aloud when a menu opens: %1 is its name (&quot;File&quot;).</extracomment>
        <translation>Menu %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two menus in the help&apos;s list of menus (French: a no-break space before &quot;;&quot;).</extracomment>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>Inn</name>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>A quest line: %1 is &quot;Dragon&quot;, &quot;Lich&quot; or &quot;Toad&quot; as translated here, with its article.</extracomment>
        <translation>Vous avez tué %1.</translation>
    </message>
    <message>
        <source>You must kill the %1.</source>
        <extracomment>A quest line: %1 is &quot;Dragon&quot;, &quot;Lich&quot; or &quot;Toad&quot; as translated here, with its article.</extracomment>
        <translation>Vous devez tuer %1.</translation>
    </message>
    <message>
        <source>Inn</source>
        <extracomment>The window&apos;s title: the title bar holds about 12 letters (114 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Auberge</translation>
    </message>
    <message>
        <source>Rest?</source>
        <extracomment>The frame with the price of a night and the Yes and No options. The frame&apos;s title: 80 px of the screens&apos; narrow 8-point type, about 18 characters.
----------
The Yes and No options&apos; group name, read by a screen reader: the same question as the frame&apos;s.</extracomment>
        <translation>Se reposer&#xa0;?</translation>
    </message>
    <message>
        <source>10 Gp/night</source>
        <extracomment>The price of a night: 10 gold pieces. Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters. A longer price wraps onto the Yes option.</extracomment>
        <translation>10 po la nuit</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An option, the answer to &quot;Rest?&quot;: rest for the night when Ok is pressed.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An option, the answer to &quot;Rest?&quot;: do not rest.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <extracomment>The frame with the three lines saying which creatures are dead.</extracomment>
        <translation>Avancement de la quête</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <extracomment>A button, enabled once the three creatures are dead: leave the town for home, which ends the game.</extracomment>
        <translation>&amp;Rentrer</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>The Red Dragon in the quest lines, with the article &quot;You must kill the %1.&quot; needs.</extracomment>
        <translation>le dragon</translation>
    </message>
    <message>
        <source>Lich</source>
        <extracomment>The Lich in the quest lines, with the article &quot;You must kill the %1.&quot; needs.</extracomment>
        <translation>la liche</translation>
    </message>
    <message>
        <source>Toad</source>
        <extracomment>The Giant Toad in the quest lines, with the article &quot;You must kill the %1.&quot; needs.</extracomment>
        <translation>le crapaud</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Vous n’avez pas assez d’or&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>A rest costs %n gold pieces a night.</source>
        <extracomment>Said aloud, in words: %n is the price of a night in gold pieces (always 10).</extracomment>
        <translation>
            <numerusform>Une nuit coûte %n pièce d’or.</numerusform>
            <numerusform>Une nuit coûte %n pièces d’or.</numerusform>
        </translation>
    </message>
    <message>
        <source>10 gold pieces a night</source>
        <extracomment>&quot;10 Gp/night&quot; as a screen reader says it, in words.</extracomment>
        <translation>10 pièces d’or la nuit</translation>
    </message>
    <message>
        <source>The quest is done: a new button, Go Home, ends the game.</source>
        <extracomment>Said aloud at the Inn once the three creatures are dead: the &quot;Go &amp;Home&quot; button is enabled.</extracomment>
        <translation>La quête est accomplie&#xa0;: un nouveau bouton, Rentrer, termine la partie.</translation>
    </message>
    <message>
        <source>You rest for the night. Health: %1 of %2. Gold: %3.</source>
        <extracomment>Said aloud after a night at the Inn: %1 is the health now, %2 the most there can be, %3 the gold left.</extracomment>
        <translation>Vous passez la nuit à l’auberge. Santé&#xa0;: %1 sur %2. Or&#xa0;: %3.</translation>
    </message>
    <message>
        <source>You did not rest.</source>
        <extracomment>Said aloud when Ok leaves the Inn with &quot;No&quot; chosen.</extracomment>
        <translation>Vous ne vous êtes pas reposé.</translation>
    </message>
</context>
<context>
    <name>Monster</name>
    <message>
        <source>Orc</source>
        <comment>alone</comment>
        <translation>Orc</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the one killed, with its article</comment>
        <translation>l’orc</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the killer, with its article</comment>
        <translation>L’orc</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>alone</comment>
        <translation>Troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the one killed, with its article</comment>
        <translation>le troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the killer, with its article</comment>
        <translation>Le troll</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>alone</comment>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the one killed, with its article</comment>
        <translation>le zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the killer, with its article</comment>
        <translation>Le zombie</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>alone</comment>
        <translation>Crapaud géant</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the one killed, with its article</comment>
        <translation>le crapaud géant</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the killer, with its article</comment>
        <translation>Le crapaud géant</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>alone</comment>
        <translation>Liche</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the one killed, with its article</comment>
        <translation>la liche</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the killer, with its article</comment>
        <translation>La liche</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>alone</comment>
        <translation>Dragon rouge</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the one killed, with its article</comment>
        <translation>le dragon rouge</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the killer, with its article</comment>
        <translation>Le dragon rouge</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>alone</comment>
        <translation>Nain fou</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the one killed, with its article</comment>
        <translation>le nain fou</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the killer, with its article</comment>
        <translation>Le nain fou</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>alone</comment>
        <translation>Chauve-souris</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the one killed, with its article</comment>
        <translation>la chauve-souris</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the killer, with its article</comment>
        <translation>La chauve-souris</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>alone</comment>
        <translation>Squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the one killed, with its article</comment>
        <translation>le squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the killer, with its article</comment>
        <translation>Le squelette</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>alone</comment>
        <translation>Gobelin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the one killed, with its article</comment>
        <translation>le gobelin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the killer, with its article</comment>
        <translation>Le gobelin</translation>
    </message>
</context>
<context>
    <name>Mountain</name>
    <message>
        <source>Mountain</source>
        <extracomment>The window&apos;s title: the title bar holds about 20 letters (193 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>&amp;Mine Cave</source>
        <extracomment>A button: dig in the Mountain&apos;s mine (a cave) for gold, at the risk of a cave-in. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>&amp;Miner</translation>
    </message>
    <message>
        <source>Fight &amp;Dragon</source>
        <extracomment>A button: fight the Red Dragon, the Mountain&apos;s boss. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>Défier le &amp;dragon</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Mountain for the travel chooser.</extracomment>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>A button: search the Mountain for whatever is there.</extracomment>
        <translation>&amp;Fouiller</translation>
    </message>
    <message>
        <source>You find nothing of interest.</source>
        <translation>Vous ne trouvez rien d’intéressant.</translation>
    </message>
    <message>
        <source>You found 1,000 Gold!</source>
        <translation>Vous avez trouvé 1&#x202f;000 pièces d’or&#xa0;!</translation>
    </message>
    <message>
        <source>You die in a cavein.</source>
        <extracomment>&quot;cavein&quot; is how the English game spells a cave-in; do not copy it.</extracomment>
        <translation>Vous mourez dans un éboulement.</translation>
    </message>
    <message>
        <source>You find nothing in the mines.</source>
        <extracomment>After the &quot;&amp;Mine Cave&quot; button: the mine held nothing this time.</extracomment>
        <translation>Vous ne trouvez rien dans la mine.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name and &quot;[options]&quot;.</extracomment>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>In the usage line: where the options go.</extracomment>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s list of options.</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>The heading of --help&apos;s list of arguments (only the test programs take any).</extracomment>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is the option as typed, without its dashes.</extracomment>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>An error on the command line: %1 lists the options as typed, without their dashes.</extracomment>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is an option that takes a value, given none.</extracomment>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>An error on the command line: %1 is an option that takes no value, given one (&quot;--help=x&quot;).</extracomment>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Vous n’avez pas le droit de lire %1.</translation>
    </message>
    <message>
        <source>You are not allowed to write to %1.</source>
        <translation>Vous n’avez pas le droit d’écrire dans %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk.</source>
        <translation>%1 se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1.</source>
        <translation>Il n’y a plus de place sur le disque pour %1.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder to save in.</source>
        <translation>Ni XDG_DATA_HOME ni HOME n’indique de dossier où sauvegarder.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s own words for what went wrong.</extracomment>
        <translation>%1 est inutilisable. %2.</translation>
    </message>
    <message>
        <source>%1 is too large to be replaced by a saved game.</source>
        <extracomment>%1 is the saved game&apos;s file, which holds far more than a saved game.</extracomment>
        <translation>%1 est trop volumineux pour être remplacé par une partie sauvegardée.</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>Level: %1. Health: %2 of %3. Gold: %4.</source>
        <extracomment>Said aloud: %1 is the level, %2 the health now, %3 the most health there can be, %4 the gold.</extracomment>
        <translation>Niveau&#xa0;: %1. Santé&#xa0;: %2 sur %3. Or&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Health: %1 of %2</source>
        <extracomment>The health line as a screen reader says it: %1 is the health now, %2 the most there can be.</extracomment>
        <translation>Santé&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store</source>
        <extracomment>The window&apos;s title: the title bar holds about 13 letters (128 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>The frame around the weapon, armor and gold lines.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <extracomment>The frame with the two check boxes: what to buy a better one of.</extracomment>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Armor</source>
        <extracomment>A check box: buy better armor.</extracomment>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Weapon</source>
        <extracomment>A check box: buy a better weapon.</extracomment>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Cost</source>
        <extracomment>The frame around the price of what is ticked.</extracomment>
        <translation>Prix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>AC: %1</source>
        <extracomment>The armor class: the lower, the better.</extracomment>
        <translation>CA&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damage: 1-%1</source>
        <extracomment>The weapon deals 1 to %1 damage.</extracomment>
        <translation>Dégâts&#xa0;: 1-%1</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Vous n’avez pas assez d’or&#xa0;!</translation>
    </message>
    <message>
        <source>You bought a better weapon and better armor. Gold: %1.</source>
        <extracomment>Said aloud after a purchase: %1 is the gold left.</extracomment>
        <translation>Vous avez acheté une meilleure arme et une meilleure armure. Or&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You bought a better weapon. Gold: %1.</source>
        <extracomment>Said aloud after a purchase: %1 is the gold left.</extracomment>
        <translation>Vous avez acheté une meilleure arme. Or&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You bought better armor. Gold: %1.</source>
        <extracomment>Said aloud after a purchase: %1 is the gold left.</extracomment>
        <translation>Vous avez acheté une meilleure armure. Or&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Weapon damage: 1 to %1. Armor class: %2. Gold: %3. Cost of what is ticked: %4.</source>
        <extracomment>Said aloud, in words, not abbreviations: the weapon deals 1 to %1 damage, %2 is the armor class (the lower, the better), %3 the gold, %4 the price of what is ticked.</extracomment>
        <translation>Arme&#xa0;: dégâts de 1 à %1. Armure&#xa0;: classe d’armure %2. Or&#xa0;: %3. Prix de ce qui est coché&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Armor class: %1</source>
        <extracomment>&quot;AC: %1&quot; as a screen reader says it, in words.</extracomment>
        <translation>Classe d’armure&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damage: 1 to %1</source>
        <extracomment>&quot;Damage: 1-%1&quot; as a screen reader says it, in words.</extracomment>
        <translation>Dégâts&#xa0;: de 1 à %1</translation>
    </message>
    <message>
        <source>%1, %2 gold</source>
        <extracomment>A check box as a screen reader names it: %1 is &quot;Armor&quot; or &quot;Weapon&quot;, %2 its price in gold.</extracomment>
        <translation>%1, %2 pièces d’or</translation>
    </message>
    <message>
        <source>%1, ticked. Cost: %2 gold.</source>
        <extracomment>Said aloud when a Store check box is ticked: %1 is &quot;Armor&quot; or &quot;Weapon&quot;, %2 the cost of all that is ticked.</extracomment>
        <translation>%1, cochée. Prix&#xa0;: %2 pièces d’or.</translation>
    </message>
    <message>
        <source>%1, not ticked. Cost: %2 gold.</source>
        <extracomment>Said aloud when a Store check box is unticked: %1 is &quot;Armor&quot; or &quot;Weapon&quot;, %2 the cost of all that is ticked.</extracomment>
        <translation>%1, décochée. Prix&#xa0;: %2 pièces d’or.</translation>
    </message>
    <message>
        <source>Your weapon now deals 1 to %1 damage.</source>
        <extracomment>Said aloud after buying a weapon: the new weapon deals 1 to %1 damage.</extracomment>
        <translation>Votre arme inflige maintenant de 1 à %1 dégâts.</translation>
    </message>
    <message>
        <source>Your armor class is now %1.</source>
        <extracomment>Said aloud after buying armor: %1 is the new armor class (the lower, the better).</extracomment>
        <translation>Votre classe d’armure est maintenant de %1.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Story</source>
        <extracomment>The window&apos;s title: the title bar holds about 24 letters (229 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>You are a knight from a far off land.  You are currently traveling back to your kingdom after a long war.  But on your way home you have run across a town which is  being terrorized by a Dragon in the mountains, a Lich in the crypts and a Giant Toad in the swamp.  The people refuse to open the gates to let you go home unless you defeat the creatures for them.</source>
        <translation>Vous êtes un chevalier venu d’une terre lointaine. Après une longue guerre, vous rentrez dans votre royaume. Mais en chemin, vous êtes tombé sur une ville terrorisée par un dragon dans les montagnes, une liche dans les cryptes et un crapaud géant dans le marais. Les habitants refusent d’ouvrir les portes pour vous laisser passer tant que vous n’aurez pas vaincu ces créatures.</translation>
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
        <translation>Marais</translation>
    </message>
    <message>
        <source>Fight &amp;Toad</source>
        <extracomment>A button: fight the Giant Toad, the Swamp&apos;s boss. Room: 81 px of the screens&apos; narrow 8-point type, about 18 characters.</extracomment>
        <translation>Défier le &amp;crapaud</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Swamp for the travel chooser.</extracomment>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>A button: search the Swamp for whatever is there.</extracomment>
        <translation>&amp;Fouiller</translation>
    </message>
    <message>
        <source>&amp;Drink</source>
        <extracomment>A button: drink from the strange pool.</extracomment>
        <translation>&amp;Boire</translation>
    </message>
    <message>
        <source>Pool</source>
        <extracomment>The frame around the pool&apos;s description and its Drink button.</extracomment>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Inside the swamp you see a strange pool of water.</source>
        <translation>Dans le marais, vous voyez une étrange mare.</translation>
    </message>
    <message>
        <source>The water made you feel sick.</source>
        <translation>Cette eau vous a rendu malade.</translation>
    </message>
    <message>
        <source>The water tasted fine.</source>
        <translation>L’eau avait bon goût.</translation>
    </message>
    <message>
        <source>The water made you feel better.</source>
        <translation>Cette eau vous a fait du bien.</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Vous n’avez rien trouvé d’intéressant.</translation>
    </message>
    <message>
        <source>The Giant Toad is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Le crapaud géant est déjà mort.</translation>
    </message>
</context>
<context>
    <name>Temple</name>
    <message>
        <source>Temple</source>
        <extracomment>The window&apos;s title: the title bar holds about 12 letters (114 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Temple</translation>
    </message>
    <message>
        <source>Experience</source>
        <extracomment>The frame with the experience the player has and the experience the next level needs.</extracomment>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Exp Needed:</source>
        <extracomment>Above the experience the next level needs (a number, on the line below). Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters.</extracomment>
        <translation>Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button: save the game (the one saved game).</extracomment>
        <translation>&amp;Sauvegarder</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>A button: load the saved game.</extracomment>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Temple for the Town.</extracomment>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <extracomment>A button: the player trains for the next level.</extracomment>
        <translation>S’&amp;entraîner</translation>
    </message>
    <message>
        <source>Experience: %1. Experience needed: %2.</source>
        <extracomment>Said aloud: %1 is the experience the player has, %2 the experience the next level needs.</extracomment>
        <translation>Expérience&#xa0;: %1. Expérience requise&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You need more experience!</source>
        <translation>Il vous faut plus d’expérience&#xa0;!</translation>
    </message>
    <message>
        <source>You are now level %1.</source>
        <extracomment>Said aloud after training: %1 is the new level.</extracomment>
        <translation>Vous passez au niveau %1.</translation>
    </message>
    <message>
        <source>The game was saved.</source>
        <translation>La partie a été sauvegardée.</translation>
    </message>
    <message>
        <source>Experience needed:</source>
        <extracomment>&quot;Exp Needed:&quot; as a screen reader says it, in words.</extracomment>
        <translation>Expérience requise&#xa0;:</translation>
    </message>
    <message>
        <source>Game loaded.</source>
        <extracomment>Said aloud after the saved game was loaded; the loaded values follow.</extracomment>
        <translation>La partie a été chargée.</translation>
    </message>
</context>
<context>
    <name>ThisPublic</name>
    <message>
        <source>There is no saved game.</source>
        <translation>Il n’y a pas de partie sauvegardée.</translation>
    </message>
    <message>
        <source>The saved game is damaged and was not loaded.</source>
        <translation>La partie sauvegardée est endommagée et n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>La partie n’a pas pu être sauvegardée.</translation>
    </message>
    <message>
        <source>Health: %1/%2</source>
        <extracomment>%1 is the most health there can be, %2 the health now.</extracomment>
        <translation>Santé&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>The Stats frame&apos;s gold line.</extracomment>
        <translation>Or&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>The Stats frame&apos;s level line.</extracomment>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <translation>La partie sauvegardée n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Your game cannot be saved this time.</source>
        <extracomment>Shown once when the game starts, followed by why: the game goes on, but cannot save.</extracomment>
        <translation>Votre partie ne pourra pas être sauvegardée pendant cette session.</translation>
    </message>
    <message>
        <source>The file that could not be loaded is kept as %1.</source>
        <extracomment>Shown after a save, %1 being the path of a file that was at the save&apos;s place and could not be loaded: it was not overwritten but renamed.</extracomment>
        <translation>Le fichier qui n’a pas pu être chargé est conservé sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>New Game</source>
        <extracomment>A button: start a new game. Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>A button: load the saved game. Room: 73 px of the screens&apos; narrow 8-point type, about 16 characters.</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Story</source>
        <extracomment>A button: read the game&apos;s story.</extracomment>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s item: end the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>The Help menu&apos;s item: opens the credits.</extracomment>
        <translation>À &amp;propos…</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Town</source>
        <extracomment>The window&apos;s title: the title bar holds about 20 letters (192 px of DejaVu Sans Bold 11 pt).</extracomment>
        <translation>Ville</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <extracomment>A button: go to the shop that sells better weapons and armor. Not &quot;Load&quot; (the Temple&apos;s).</extracomment>
        <translation>&amp;Boutique</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <extracomment>A button: leave the Town for the travel chooser (the Crypt, the Mountain, the Swamp). Not the File menu&apos;s &quot;&amp;Quit&quot;, which ends the game.</extracomment>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Temple</source>
        <extracomment>A button: go to the Temple (training, saving and loading).</extracomment>
        <translation>&amp;Temple</translation>
    </message>
    <message>
        <source>&amp;Inn</source>
        <extracomment>A button: go to the Inn (a night&apos;s rest and the quest status).</extracomment>
        <translation>&amp;Auberge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>The File menu&apos;s item: end the program (nothing is saved).</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Where</name>
    <message>
        <source>Where shall you go?</source>
        <extracomment>The travel chooser&apos;s title: the Town, the Swamp, the Crypt or the Mountain. At most as wide as the English: the title bar holds no more (171 px of DejaVu Sans Bold 11 pt).
----------
The places&apos; group name, read by a screen reader: the same question as the title.</extracomment>
        <translation>Où allez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>A button: go to the place chosen.</extracomment>
        <translation>&amp;Y aller</translation>
    </message>
</context>
</TS>
