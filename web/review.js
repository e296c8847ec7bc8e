'use strict';
// A review list: a table of a million rows of which only those in view exist, with a header that
// sorts, a selection made by mouse or keyboard, and the marks of people who may be living.
// What it shows comes from its owner: an array of positions and a function giving a row's cells.

const kRowHeight = 24;
const kColumns = ['Name', 'Born', 'Died', 'Identifier', 'Reason'];

class RowList {
  // element: the list's box; label: the id of its heading; owner: { cells(position) ->
  // {cells: [5 texts], cautioned, moved, title}, sortBy(column), selectionChanged(list),
  // activate(list) }.
  constructor(element, labelId, owner) {
    this.owner = owner;
    this.positions = [];
    this.selected = new Set();
    this.focusIndex = -1;
    this.anchor = -1;
    this.sort = { column: 0, ascending: true };

    element.classList.add('row-list');
    this.grid = document.createElement('div');
    this.grid.setAttribute('role', 'grid');
    this.grid.setAttribute('aria-labelledby', labelId);
    this.grid.setAttribute('aria-multiselectable', 'true');
    this.grid.tabIndex = 0;
    this.grid.id = `${element.id}-grid`;

    const head = document.createElement('div');
    head.setAttribute('role', 'rowgroup');
    const headRow = document.createElement('div');
    headRow.setAttribute('role', 'row');
    headRow.className = 'row head';
    this.headers = kColumns.map((title, column) => {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'columnheader');
      cell.className = `cell c${column}`;
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = title;
      button.tabIndex = -1;
      button.addEventListener('click', () => this.sortBy(column));
      cell.append(button);
      headRow.append(cell);
      return cell;
    });
    head.append(headRow);

    this.scroller = document.createElement('div');
    this.scroller.className = 'scroller';
    this.scroller.setAttribute('role', 'rowgroup');
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.scroller.append(this.spacer);
    this.grid.append(head, this.scroller);
    element.append(this.grid);

    this.scroller.addEventListener('scroll', () => this.render());
    this.grid.addEventListener('keydown', (event) => this.key(event));
    this.grid.addEventListener('focus', () => {
      if (this.focusIndex < 0 && this.positions.length > 0) this.select(0, false, false);
      this.render();
    });
    this.grid.addEventListener('blur', () => this.render());
    new ResizeObserver(() => this.render()).observe(this.scroller);
    this.showSortMark();
  }

  sortBy(column) {
    this.sort = {
      column,
      ascending: this.sort.column === column ? !this.sort.ascending : true,
    };
    this.showSortMark();
    this.owner.sortBy(this);
  }

  showSortMark() {
    this.headers.forEach((cell, column) => {
      cell.setAttribute(
        'aria-sort',
        column === this.sort.column ? (this.sort.ascending ? 'ascending' : 'descending') : 'none',
      );
    });
  }

  // Shows these positions; the selection keeps those still shown.
  show(positions) {
    const focused = this.focusIndex >= 0 ? this.positions[this.focusIndex] : undefined;
    this.positions = positions;
    const shown = new Set(positions);
    for (const position of [...this.selected]) if (!shown.has(position)) this.selected.delete(position);
    this.focusIndex = focused === undefined ? -1 : positions.indexOf(focused);
    if (this.focusIndex < 0 && this.selected.size > 0) this.focusIndex = positions.indexOf([...this.selected][0]);
    this.grid.setAttribute('aria-rowcount', String(positions.length + 1));
    this.spacer.style.height = `${positions.length * kRowHeight}px`;
    this.render();
  }

  selectedPositions() {
    return this.positions.filter((position) => this.selected.has(position));
  }

  clearSelection() {
    this.selected.clear();
    this.focusIndex = -1;
    this.render();
  }

  select(index, extend, toggle) {
    if (index < 0 || index >= this.positions.length) return;
    if (extend && this.anchor >= 0) {
      this.selected.clear();
      const [from, to] = this.anchor < index ? [this.anchor, index] : [index, this.anchor];
      for (let i = from; i <= to; ++i) this.selected.add(this.positions[i]);
    } else if (toggle) {
      const position = this.positions[index];
      if (this.selected.has(position)) this.selected.delete(position);
      else this.selected.add(position);
      this.anchor = index;
    } else {
      this.selected.clear();
      this.selected.add(this.positions[index]);
      this.anchor = index;
    }
    this.focusIndex = index;
    this.scrollTo(index);
    this.render();
    this.owner.selectionChanged(this);
  }

  scrollTo(index) {
    const top = index * kRowHeight;
    const view = this.scroller.clientHeight;
    if (top < this.scroller.scrollTop) this.scroller.scrollTop = top;
    else if (top + kRowHeight > this.scroller.scrollTop + view) this.scroller.scrollTop = top + kRowHeight - view;
  }

  key(event) {
    const page = Math.max(1, Math.floor(this.scroller.clientHeight / kRowHeight) - 1);
    const moves = {
      ArrowDown: this.focusIndex + 1,
      ArrowUp: this.focusIndex - 1,
      PageDown: this.focusIndex + page,
      PageUp: this.focusIndex - page,
      Home: 0,
      End: this.positions.length - 1,
    };
    if (event.key in moves) {
      event.preventDefault();
      const to = Math.max(0, Math.min(this.positions.length - 1, moves[event.key]));
      this.select(to, event.shiftKey, false);
    } else if (event.key === ' ' && this.focusIndex >= 0) {
      event.preventDefault();
      this.select(this.focusIndex, false, true);
    } else if (event.key === 'a' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      this.positions.forEach((position) => this.selected.add(position));
      this.render();
      this.owner.selectionChanged(this);
    } else if (event.key === 'Enter' && this.selected.size > 0) {
      event.preventDefault();
      this.owner.activate(this);
    }
  }

  // Makes the rows in view, and only those.
  render() {
    const first = Math.max(0, Math.floor(this.scroller.scrollTop / kRowHeight) - 2);
    const count = Math.ceil(this.scroller.clientHeight / kRowHeight) + 4;
    const last = Math.min(this.positions.length, first + count);
    const rows = [];
    for (let index = first; index < last; ++index) {
      const position = this.positions[index];
      const shown = this.owner.cells(position);
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      row.id = `${this.grid.id}-r${index}`;
      row.setAttribute('aria-rowindex', String(index + 2));
      const selected = this.selected.has(position);
      row.setAttribute('aria-selected', String(selected));
      row.className = `row${selected ? ' selected' : ''}${shown.cautioned ? ' cautioned' : ''}${shown.moved ? ' moved' : ''}${index === this.focusIndex ? ' focused' : ''}`;
      row.style.top = `${index * kRowHeight}px`;
      row.title = shown.title;
      shown.cells.forEach((text, column) => {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.className = `cell c${column}`;
        cell.textContent = text;
        row.append(cell);
      });
      row.addEventListener('mousedown', (event) => {
        event.preventDefault();
        this.grid.focus({ preventScroll: true });
        this.select(index, event.shiftKey, event.ctrlKey || event.metaKey);
      });
      row.addEventListener('dblclick', () => this.owner.activate(this));
      rows.push(row);
    }
    this.spacer.replaceChildren(...rows);
    if (this.focusIndex >= 0 && document.activeElement === this.grid && this.focusIndex >= first && this.focusIndex < last) {
      this.grid.setAttribute('aria-activedescendant', `${this.grid.id}-r${this.focusIndex}`);
    } else {
      this.grid.removeAttribute('aria-activedescendant');
    }
  }
}
