# The yardstick of crcalc's many chains: per CSV row of 15 cells (bore1,wire1,count1,...), the
# wire area entering each die, its bore area and its compacting ratio in double, one CSV row
# out. A die with an empty or non-positive bore ends the row's chain; a compacting die lets out
# its bore area. The header row is skipped.
BEGIN {
    FS = ","
    pi = atan2(0, -1)
}
$1 == "bore1" { next }
{
    line = NR
    carried = 0
    for (die = 0; die < 5; die++) {
        bore = $(3 * die + 1); wire = $(3 * die + 2); count = $(3 * die + 3)
        if (bore == "" || bore + 0 <= 0) {
            break
        }
        area = carried + count * pi * wire * wire / 4
        boreArea = pi * bore * bore / 4
        ratio = area / boreArea
        line = line "," sprintf("%.3f,%.3f,%.3f", area, boreArea, ratio)
        carried = ratio > 1 ? boreArea : area
    }
    print line
}
