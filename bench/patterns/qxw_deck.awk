# A Qxw deck from a grid file: one line per slot, the numbers of its cells.
BEGIN { n = 0 }
{ sub(/\r$/, ""); rows[NR] = $0; if (length($0) > width) width = length($0) }
END {
  h = NR; w = size
  for (y = 1; y <= h; y++) for (x = 1; x <= w; x++) {
    ch = substr(rows[y], x, 1); if (ch == "") ch = " "
    white[y, x] = (ch == " "); if (white[y, x]) id[y, x] = n++
  }
  print ".RANDOM 1"
  for (y = 1; y <= h; y++) { line = ""; k = 0
    for (x = 1; x <= w + 1; x++) {
      if (x <= w && white[y, x]) { line = line (k ? " " : "") id[y, x]; k++ }
      else { if (k >= 2) print line; line = ""; k = 0 } } }
  for (x = 1; x <= w; x++) { line = ""; k = 0
    for (y = 1; y <= h + 1; y++) {
      if (y <= h && white[y, x]) { line = line (k ? " " : "") id[y, x]; k++ }
      else { if (k >= 2) print line; line = ""; k = 0 } } }
}
