/** The first file of a pick or a drop, when it is a picture; anything else is ignored. */
export function firstImage(files: FileList | null | undefined): File | undefined {
  const file = files?.[0];
  return file && file.type.startsWith("image/") ? file : undefined;
}

/** The file's bytes as a data address, unchanged; undefined when reading fails. */
export function readAsDataAddress(file: File): Promise<string | undefined> {
  return new Promise((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(typeof reader.result === "string" ? reader.result : undefined);
    reader.onerror = () => resolve(undefined);
    reader.onabort = () => resolve(undefined);
    reader.readAsDataURL(file);
  });
}
