<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>App</name>
    <message>
        <source>new game</source>
        <extracomment>The last move, for a screen reader, before the first move of a game.</extracomment>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>The score label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>The best score&apos;s label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>Récord %1</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <extracomment>The multiplier&apos;s label, for a screen reader; %1 is what it shows (&quot;x 2&quot;).</extracomment>
        <translation>Multiplicador %1</translation>
    </message>
    <message>
        <source>Best Ever</source>
        <extracomment>The heading of the table of best results.</extracomment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de partida</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The button on the game-over panel.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>nueva partida, %n bola en el tablero</numerusform>
            <numerusform>nueva partida, %n bolas en el tablero</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>es un enlace a «%1», que no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link made by another user, which is not followed</source>
        <translation>«%1» es un enlace creado por otro usuario, que no se sigue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» no es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder, not a lock</source>
        <translation>su archivo de bloqueo «%1» es una carpeta, no un bloqueo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link to &quot;%2&quot;, not a lock</source>
        <translation>su archivo de bloqueo «%1» es un enlace simbólico a «%2», no un bloqueo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a FIFO, not a lock</source>
        <translation>su archivo de bloqueo «%1» es un FIFO, no un bloqueo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a file, not a lock</source>
        <translation>su archivo de bloqueo «%1» no es ni un archivo ni un bloqueo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is too large to be a lock</source>
        <translation>su archivo de bloqueo «%1» es demasiado grande para ser un bloqueo</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>su archivo de bloqueo «%1» no se puede abrir: %2</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>su archivo de bloqueo «%1» no se puede bloquear: %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Resume</source>
        <comment>a button</comment>
        <extracomment>The pause button, for a screen reader: what a press does.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>a button</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.</extracomment>
        <translation>%1, nivel %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1 punto: %2</numerusform>
            <numerusform>%1 puntos: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no results yet</source>
        <translation>aún no hay resultados</translation>
    </message>
    <message>
        <source>Greska polje %1 ima broj %2</source>
        <extracomment>&quot;Error: cell %1 holds the number %2&quot; (a cell&apos;s button names another cell); the designed text is Serbian.</extracomment>
        <translation>Error: la casilla %1 tiene el número %2</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour of a ball</comment>
        <translation>naranja</translation>
    </message>
    <message>
        <source>olive</source>
        <comment>colour of a ball</comment>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>red</source>
        <comment>colour of a ball</comment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>wine-red</source>
        <comment>colour of a ball</comment>
        <translation>granate</translation>
    </message>
    <message>
        <source>violet</source>
        <comment>colour of a ball</comment>
        <translation>violeta</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, 1 to 10 from the top left.</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>bola naranja</translation>
    </message>
    <message>
        <source>olive ball</source>
        <translation>bola verde oliva</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola roja</translation>
    </message>
    <message>
        <source>wine-red ball</source>
        <translation>bola granate</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>bola violeta</translation>
    </message>
    <message>
        <source>ball %1</source>
        <extracomment>A ball of no known colour; %1 is its number.</extracomment>
        <translation>bola %1</translation>
    </message>
    <message>
        <source>%1: empty, selected</source>
        <extracomment>What a screen reader says of a free cell; %1 is the cell&apos;s place.</extracomment>
        <translation>%1: vacía, seleccionada</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacía</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell and its ball</comment>
        <extracomment>What a screen reader says of a cell; %1 is the cell&apos;s place, %2 the ball on it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>next ball %1: %2</source>
        <extracomment>A ball of the preview row; %1 is its number, %2 its colour or &quot;none&quot;.</extracomment>
        <translation>siguiente bola %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no ball in a preview slot</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.</extracomment>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>moved from a free cell</comment>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 dropped at %2</source>
        <extracomment>A new ball, for a screen reader; %1 is the ball, %2 the cell.</extracomment>
        <translation>%1 cae en %2</translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>línea de %n bola eliminada</numerusform>
            <numerusform>línea de %n bolas eliminada</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, walled off</source>
        <extracomment>A free cell that the selected ball cannot reach: &quot;row 4, column 5: empty, walled off&quot;.</extracomment>
        <translation>%1, inaccesible</translation>
    </message>
    <message>
        <source>%1 row %2 column %3</source>
        <extracomment>One ball of a drop: its colour and its cell (&quot;red row 2 column 5&quot;).</extracomment>
        <translation>%1 fila %2 columna %3</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A ball selected; %1 is the ball (&quot;red ball&quot;): &quot;selected&quot; agrees with the ball.</extracomment>
        <translation>%1 seleccionada</translation>
    </message>
    <message>
        <source>empty cell selected</source>
        <translation>casilla vacía seleccionada</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>The selection taken back.</extracomment>
        <translation>selección anulada</translation>
    </message>
    <message>
        <source>%1: %2, selected</source>
        <comment>the ball selected</comment>
        <extracomment>What a screen reader says of the selected cell; %1 is the cell&apos;s place, %2 the ball on it (&quot;red ball&quot;). &quot;selected&quot; agrees with the ball (%2), not with the cell.</extracomment>
        <translation>%1: %2, seleccionada</translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bola naranja</numerusform>
            <numerusform>%n bolas naranja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bola verde oliva</numerusform>
            <numerusform>%n bolas verde oliva</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bola roja</numerusform>
            <numerusform>%n bolas rojas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bola granate</numerusform>
            <numerusform>%n bolas granate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n bola violeta</numerusform>
            <numerusform>%n bolas violetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>línea de %n bola naranja eliminada</numerusform>
            <numerusform>línea de %n bolas naranja eliminada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>línea de %n bola verde oliva eliminada</numerusform>
            <numerusform>línea de %n bolas verde oliva eliminada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>línea de %n bola roja eliminada</numerusform>
            <numerusform>línea de %n bolas rojas eliminada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>línea de %n bola granate eliminada</numerusform>
            <numerusform>línea de %n bolas granate eliminada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>línea de %n bola violeta eliminada</numerusform>
            <numerusform>línea de %n bolas violetas eliminada</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of a question with the buttons Yes and No.</extracomment>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY CHANGE<byte value="xd"/>%1 x %2 =&gt; %3 x %4</source>
        <extracomment>The screen&apos;s size changed and the window is laid out anew: the old size, then the new one, in pixels; <byte value="xd"/> breaks the line.</extracomment>
        <translation>CAMBIO DE PANTALLA<byte value="xd"/>%1 x %2 =&gt; %3 x %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Error de rango</translation>
    </message>
    <message>
        <source>The picture could not be changed</source>
        <translation>No se pudo cambiar la imagen</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Start New Game?</source>
        <translation>¿Empezar una partida nueva?</translation>
    </message>
    <message>
        <source>best result track: best passed, the best is %1 of 10</source>
        <extracomment>The track bar, for a screen reader: %1 of its 10 steps are lit.</extracomment>
        <translation>barra del récord: récord superado, el récord está en %1 de 10</translation>
    </message>
    <message>
        <source>best result track: %1 of 10 reached</source>
        <translation>barra del récord: alcanzado %1 de 10</translation>
    </message>
    <message>
        <source>x %1</source>
        <extracomment>The multiplier label; %1 is the multiplier, e.g. &quot;x 2&quot;.</extracomment>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <extracomment>The label of the time bonus earned so far.</extracomment>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no next balls</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list said aloud: the colours of the preview row, the balls of a drop, the lines cleared, the cells of a row or column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two things the status tells of the last move, or of one ball of the last drop, and between the balls of the last drop.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <extracomment>Lines of balls that a drop completed, cleared without points: &quot;5 red, 5 olive&quot; (each line a text of its own, &quot;%n red&quot; and the like).</extracomment>
        <translation>%1 eliminadas</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>The right bar: the score multiplier.</extracomment>
        <translation>multiplicador %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A ball moved: its colour, then the cell it went to.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>no ball selected</source>
        <extracomment>The selected cell holds no ball (the selection stays where a moved ball was).</extracomment>
        <translation>ninguna bola seleccionada</translation>
    </message>
    <message>
        <source>no path to %1</source>
        <extracomment>A move refused: balls wall the cell off from the selected ball.</extracomment>
        <translation>sin camino a %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>%1 eliminadas, %n punto</numerusform>
            <numerusform>%1 eliminadas, %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over: score %1, place %2 in the Best Ever table</source>
        <translation>Fin de partida: puntuación %1, puesto %2 en la tabla de récords</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Fin de partida: puntuación %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>One free cell in a row or column read out.</extracomment>
        <translation>vacía</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>%n vacía</numerusform>
            <numerusform>%n vacías</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How full the board is: &quot;42 balls, 58 free cells&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>%n casilla libre</numerusform>
            <numerusform>%n casillas libres</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared, 500 bonus points</source>
        <extracomment>A move cleared the last balls: a bonus, and new balls drop at once.</extracomment>
        <translation>tablero vaciado, 500 puntos de bonus</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The status&apos;s last sentence and its full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>board %1 percent full</source>
        <extracomment>The left bar: how full the board is.</extracomment>
        <translation>tablero lleno al %1 por ciento</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>Play runs again (after a pause).</extracomment>
        <translation>jugando</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Play stopped by the pause button (or P).</extracomment>
        <translation>en pausa</translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>%n bola nueva: %1</numerusform>
            <numerusform>%n bolas nuevas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>%n bola</numerusform>
            <numerusform>%n bolas</numerusform>
        </translation>
    </message>
    <message>
        <source>. </source>
        <comment>between two sentences</comment>
        <extracomment>Between two sentences of one announcement (&quot;wine-red to row 3, column 5. 5 wine-red cleared, 10 points&quot;) or of the status: the language&apos;s full stop and what follows it.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Score %1, best %2, multiplier x %3, bonus %4</source>
        <extracomment>The status a screen reader reads out: the four numbers the window shows. A sentence of the status, joined to the next by the full stop between two sentences.</extracomment>
        <translation>Puntuación %1, récord %2, multiplicador x %3, bonus %4</translation>
    </message>
    <message>
        <source>Next balls: %1</source>
        <extracomment>%1 lists the colours of the balls in the preview row (a sentence of the status).</extracomment>
        <translation>Siguientes bolas: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: the game has ended.</extracomment>
        <translation>Fin de partida</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play stopped by the pause button (or P).</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Drops held while the Best Ever table is open</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>No caen bolas mientras la tabla de récords está abierta</translation>
    </message>
    <message>
        <source>Playing</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play runs.</extracomment>
        <translation>Jugando</translation>
    </message>
    <message>
        <source>Shapes on the balls are shown</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Se muestran formas en las bolas</translation>
    </message>
    <message>
        <source>Shapes on the balls are hidden</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>Se ocultan las formas de las bolas</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <extracomment>%1 tells what the last move did (a sentence of the status).</extracomment>
        <translation>Último movimiento: %1</translation>
    </message>
    <message>
        <source>Last drop: %1</source>
        <extracomment>%1 lists the balls of the last drop (a sentence of the status).</extracomment>
        <translation>Última caída: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your Name Please</source>
        <extracomment>The name the dialog for a new best result offers at first.</extracomment>
        <translation>Su nombre, por favor</translation>
    </message>
    <message>
        <source>the file would be too large to be read again</source>
        <translation>el archivo sería demasiado grande para volver a leerlo</translation>
    </message>
    <message>
        <source>Another copy of Orbalon is saving its results.<byte value="xd"/>Waiting until it is done.</source>
        <translation>Otra copia de Orbalon está guardando sus resultados.<byte value="xd"/>Esperando a que termine.</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>The title of the dialog that asks a player with a new best result for his name.</extracomment>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>Your score of %1 was not saved.</source>
        <translation>Su puntuación de %1 no se ha guardado.</translation>
    </message>
    <message>
        <source>the name for your score of %1, place %2 in the Best Ever table</source>
        <translation>el nombre para su puntuación de %1, puesto %2 en la tabla de récords</translation>
    </message>
    <message>
        <source>the name for your score of %1 in the Best Ever table</source>
        <translation>el nombre para su puntuación de %1 en la tabla de récords</translation>
    </message>
    <message>
        <source>Orbalon: your score of %1 was not recorded: %2</source>
        <translation>Orbalon: su puntuación de %1 no se registró: %2</translation>
    </message>
    <message>
        <source>the game ended before you gave a name</source>
        <translation>la partida terminó antes de que diera un nombre</translation>
    </message>
    <message>
        <source>another copy of Orbalon is saving its results</source>
        <translation>otra copia de Orbalon está guardando sus resultados</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>there is no home folder to keep it in (HOME is unset or not a full path)</source>
        <translation>no hay ninguna carpeta personal donde guardarlo (HOME no está definida o no es una ruta completa)</translation>
    </message>
</context>
</TS>
