#!/usr/bin/env bash
# Fails when an #include crosses a forbidden edge: Qt Widgets outside forms/ and the programs' mains,
# or a lower layer including a higher one.
set -u
src=${1:?source folder}
status=0
widgets=$(grep -rln -E '#include <(QtWidgets|QWidget|QMainWindow|QDialog|QMessageBox|QPushButton|QLabel|QMdiArea|QApplication|QFileDialog|QComboBox)' "$src" \
  | grep -v -E '/forms/|/main\.cpp$')
if [ -n "$widgets" ]; then
  echo "Qt Widgets outside forms/:"; echo "$widgets"; status=1
fi
# Layers from the bottom up; a folder may include only its own layer and those before it.
layers=(platform model "sheet/engine" planview editor)
for ((i = 0; i < ${#layers[@]}; i++)); do
  folder="$src/${layers[$i]}"
  [ -d "$folder" ] || continue
  for ((j = i + 1; j < ${#layers[@]}; j++)); do
    hits=$(grep -rn -E "#include \"${layers[$j]}/" "$folder" | grep -v '/forms/')
    if [ -n "$hits" ]; then
      echo "${layers[$i]} includes the higher layer ${layers[$j]}:"; echo "$hits"; status=1
    fi
  done
done
# Siblings above the model: the sheet engine and the design summary reach each other only through
# interfaces declared below them.
for pair in "sheet/engine:summary" "summary:sheet/engine"; do
  from=${pair%%:*}; to=${pair##*:}
  [ -d "$src/$from" ] || continue
  hits=$(grep -rn -E "#include \"$to/" "$src/$from" | grep -v '/forms/')
  if [ -n "$hits" ]; then
    echo "$from includes its sibling $to:"; echo "$hits"; status=1
  fi
done
exit $status
