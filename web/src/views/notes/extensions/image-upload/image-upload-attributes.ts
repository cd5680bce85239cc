/** What an image block stores: the picture (null until one is chosen) and its drawn size. */
export interface ImageUploadAttributes {
  src: string | null;
  uploading: boolean;
  width: number | null;
  height: number | null;
}
