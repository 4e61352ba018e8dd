/* A small text adventure: five places, three things to carry and a
   locked gate.  Commands are read a line at a time with gets() and
   echoed after the prompt, so that a session read from a file makes a
   readable transcript.

   Commands: north south east west up down (or n s e w u d, or
   "go north"), look, take THING, drop THING, inventory (or i), help,
   quit.  The end of the input counts as quit.

   Run:  kestrel-run examples/adventure.c < examples/adventure.stdin */

#define NROOMS  5
#define NDIRS   6
#define NOBJS   3
#define NVERBS  12
#define HELD    -1      /* the place of a thing in the player's hands */

/* rooms */
#define HALL    0
#define KITCHN  1
#define GARDEN  2
#define CELLAR  3
#define LANE    4

/* directions, in the order of dname[] and of each row of exits[] */
#define NORTH   0

/* things, in the order of oname[] */
#define LAMP    0
#define KEY     1

/* what a verb asks for, in vcode[] */
#define VGO     1
#define VLOOK   2
#define VTAKE   3
#define VDROP   4
#define VINV    5
#define VHELP   6
#define VQUIT   7

char *rname[] = {"Hall", "Kitchen", "Garden", "Cellar", "Lane"};
char *rdesc[] = {
        "A dusty hall. Doors lead north and east.",
        "A cold kitchen. A stair goes down; the hall is south.",
        "An overgrown garden. The hall is west, a gate north.",
        "A damp cellar. Steps lead up.",
        "A quiet lane outside the garden wall. You are free!"
};

char *dname[] = {"north", "south", "east", "west", "up", "down"};

/* exits[room][direction]: the room reached, or -1 for a wall.  An
   initialiser is one flat list; a two-dimensional array takes its
   values row by row. */
int exits[NROOMS][NDIRS] = {
/*       n   s   e   w   u   d */
         1, -1,  2, -1, -1, -1,         /* hall */
        -1,  0, -1, -1, -1,  3,         /* kitchen */
         4, -1, -1,  0, -1, -1,         /* garden: north is the gate */
        -1, -1, -1, -1,  1, -1,         /* cellar */
        -1,  2, -1, -1, -1, -1          /* lane */
};

char *oname[] = {"lamp", "key", "apple"};
char *odesc[] = {"a brass lamp", "an iron key", "a red apple"};
int oplace[NOBJS] = {KITCHN, CELLAR, GARDEN};   /* a room or HELD */

char *vname[] = {"go", "look", "l", "take", "get", "drop",
                 "inventory", "inv", "i", "help", "quit", "q"};
int vcode[] = {VGO, VLOOK, VLOOK, VTAKE, VTAKE, VDROP,
               VINV, VINV, VINV, VHELP, VQUIT, VQUIT};

char line[80];          /* the command being obeyed */
char *verb, *noun;      /* its first and second word, set by split() */
int here;               /* the room the player is in */
int steps;              /* moves from one room to another so far */
int gate;               /* 1 once the gate has been unlocked */

/* prints: writes the string s; puts() would add a newline */
prints(s)
char *s;
{
        while (*s)
                putchar(*s++);
}

/* printn: writes n in decimal */
printn(n)
int n;
{
        if (n < 0) {
                putchar('-');
                n = -n;
        }
        if (n >= 10)
                printn(n / 10);
        putchar(n % 10 + '0');
}

/* same: 1 when the strings a and b are equal, else 0 */
same(a, b)
char *a, *b;
{
        while (*a == *b) {
                if (*a == 0)
                        return 1;
                a++;
                b++;
        }
        return 0;
}

/* split: lower-cases the line s in place and cuts it into words: verb
   points at the first, noun at the second (an empty string when there
   is none).  Anything after the second word is ignored. */
split(s)
char *s;
{
        char *p;
        for (p = s; *p; p++)
                if (*p >= 'A' && *p <= 'Z')
                        *p = *p - 'A' + 'a';
        while (*s == ' ')
                s++;
        verb = s;
        while (*s && *s != ' ')
                s++;
        if (*s)
                *s++ = 0;
        while (*s == ' ')
                s++;
        noun = s;
        while (*s && *s != ' ')
                s++;
        *s = 0;
}

/* dirnum: the number of the direction that w names, in full or by its
   first letter; -1 when it names none.  The name is taken into p
   first: on an array of pointers, dname[d][0] would be read as a
   two-dimensional subscript and give the pointer, not its first
   character. */
dirnum(w)
char *w;
{
        int d;
        char *p;
        for (d = 0; d < NDIRS; d++) {
                p = dname[d];
                if (same(w, p) || (w[0] == p[0] && w[1] == 0))
                        return d;
        }
        return -1;
}

/* objnum: the number of the thing that w names, or -1 */
objnum(w)
char *w;
{
        int k;
        for (k = 0; k < NOBJS; k++)
                if (same(w, oname[k]))
                        return k;
        return -1;
}

/* verbof: the code of the verb w, or 0 when it is not a verb */
verbof(w)
char *w;
{
        int i;
        for (i = 0; i < NVERBS; i++)
                if (same(w, vname[i]))
                        return vcode[i];
        return 0;
}

/* dark: true in the cellar unless the lamp is carried or lies there.
   The value of && is true or 0, and only its truth is used. */
dark()
{
        return here == CELLAR && oplace[LAMP] != HELD
                && oplace[LAMP] != here;
}

/* look: the name of the room, what it looks like and what lies in it */
look()
{
        int k;
        prints("-- ");
        puts(rname[here]);
        if (dark()) {
                puts("It is pitch dark. You can see nothing.");
                return;
        }
        puts(rdesc[here]);
        for (k = 0; k < NOBJS; k++)
                if (oplace[k] == here) {
                        prints("There is ");
                        prints(odesc[k]);
                        puts(" here.");
                }
        if (here == GARDEN)
                puts(gate ? "The gate stands open." : "The gate is locked.");
}

/* go: moves the player in direction d (-1: none was named) */
go(d)
int d;
{
        int to;
        if (d < 0) {
                puts("Go where?");
                return;
        }
        to = exits[here][d];
        if (to < 0) {
                puts("You can't go that way.");
                return;
        }
        if (here == GARDEN && d == NORTH && !gate) {
                if (oplace[KEY] != HELD) {
                        puts("The gate is locked.");
                        return;
                }
                puts("You unlock the gate with the iron key.");
                gate = 1;
        }
        here = to;
        steps++;
        look();
}

/* take: picks up the thing that the noun names */
take()
{
        int k;
        k = objnum(noun);
        if (*noun == 0)
                puts("Take what?");
        else if (k >= 0 && oplace[k] == HELD)
                puts("You already have it.");
        else if (dark())
                puts("It is too dark to find anything.");
        else if (k < 0 || oplace[k] != here) {
                prints("There is no ");
                prints(noun);
                puts(" here.");
        } else {
                oplace[k] = HELD;
                prints("You take ");
                prints(odesc[k]);
                puts(".");
        }
}

/* drop: puts down a thing the player carries */
drop()
{
        int k;
        k = objnum(noun);
        if (*noun == 0)
                puts("Drop what?");
        else if (k < 0 || oplace[k] != HELD) {
                prints("You have no ");
                prints(noun);
                puts(".");
        } else {
                oplace[k] = here;
                prints("You drop ");
                prints(odesc[k]);
                puts(".");
        }
}

/* invent: lists what the player carries */
invent()
{
        int k, n;
        n = 0;
        for (k = 0; k < NOBJS; k++)
                if (oplace[k] == HELD) {
                        if (n++ == 0)
                                puts("You are carrying:");
                        prints("  ");
                        puts(odesc[k]);
                }
        if (n == 0)
                puts("You are empty-handed.");
}

help()
{
        puts("Go north, south, east, west, up or down (or n s e w u d).");
        puts("Also: look, take THING, drop THING, inventory, help, quit.");
}

main()
{
        int done, d;
        here = HALL;
        look();
        done = 0;
        while (!done) {
                prints("> ");
                if (gets(line) == 0) {
                        putchar('\n');  /* the end of the input */
                        break;
                }
                puts(line);
                split(line);
                if (*verb == 0)
                        continue;
                /* no declarations may stand inside a switch body,
                   so d is declared at the top of main */
                switch (verbof(verb)) {
                case VGO:
                        go(dirnum(noun));
                        break;
                case VLOOK:
                        look();
                        break;
                case VTAKE:
                        take();
                        break;
                case VDROP:
                        drop();
                        break;
                case VINV:
                        invent();
                        break;
                case VHELP:
                        help();
                        break;
                case VQUIT:
                        done = 1;
                        break;
                default:
                        /* a direction alone is a move */
                        d = dirnum(verb);
                        if (d >= 0)
                                go(d);
                        else {
                                prints("I don't know how to ");
                                prints(verb);
                                puts(".");
                        }
                }
        }
        if (here == LANE)
                prints("You escaped after ");
        else
                prints("You gave up after ");
        printn(steps);
        puts(steps == 1 ? " step." : " steps.");
        return 0;
}
